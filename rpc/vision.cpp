#include "rpc/vision.h"

namespace {

/// Calls `pair` with each column and the field of `camera` that belongs in it.
void pair_fields(auto& columns, auto& camera, auto pair) {
  pair(columns.id, camera.id);
  pair(columns.factory, camera.factory);
  pair(columns.synccv, camera.synccv);
  pair(columns.host, camera.host);
  pair(columns.commport, camera.commport);
  pair(columns.commtout, camera.commtout);
  pair(columns.commhead, camera.commhead);
  pair(columns.commend, camera.commend);
  pair(columns.trigmode, camera.trigmode);
  pair(columns.trignetcmd, camera.trignetcmd);
  pair(columns.trigiodo, camera.trigiodo);
  pair(columns.trigtype, camera.trigtype);
  pair(columns.trigpara, camera.trigpara);
  pair(columns.endtype, camera.endtype);
  pair(columns.splittype, camera.splittype);
  pair(columns.invert, camera.invert);
  pair(columns.resultflag, camera.resultflag);
  pair(columns.getrx, camera.getrx);
  pair(columns.getry, camera.getry);
  pair(columns.getrz, camera.getrz);
  pair(columns.getx, camera.getx);
  pair(columns.gety, camera.gety);
  pair(columns.getz, camera.getz);
  pair(columns.pixelX, camera.pixelX);
  pair(columns.pixelY, camera.pixelY);
  pair(columns.tool, camera.tool);
  pair(columns.user, camera.user);
}

void terminate_texts(rpc_vision_para& camera) {
  for (rpc_vision_text* text : {&camera.commhead, &camera.commend, &camera.trignetcmd}) text->bytes.back() = '\0';
}

}  // namespace

rpc_vision_columns rpc_vision_to_columns(const rpc_vision_system& system) {
  rpc_vision_columns columns;
  for (std::size_t slot = 0; slot < kRpcCameras; ++slot) {
    rpc_vision_para camera = system[slot];
    terminate_texts(camera);
    pair_fields(columns, camera, [slot](auto& column, const auto& field) { column[slot] = field; });
  }
  return columns;
}

rpc_vision_system rpc_vision_from_columns(const rpc_vision_columns& columns) {
  rpc_vision_system system;
  for (std::size_t slot = 0; slot < kRpcCameras; ++slot) {
    pair_fields(columns, system[slot], [slot](const auto& column, auto& field) { field = column[slot]; });
    terminate_texts(system[slot]);
  }
  return system;
}
