#include "controller/packages/vision/config.h"

#include "controller/core/format.h"
#include "controller/core/real_text.h"
#include "controller/core/socket.h"
#include "controller/core/yaml_fields.h"

namespace tesmar {
namespace {

constexpr const char* kPath = kVisionConfigPath.c_str();

/// Calls `visit(key, field)` in the order of the file.
void visit_fields(auto& camera, auto visit) {
  visit("id", camera.id);
  visit("factory", camera.factory);
  visit("synccv", camera.synccv);
  visit("host", camera.host);
  visit("commport", camera.commport);
  visit("commtout", camera.commtout);
  visit("commhead", camera.commhead);
  visit("commend", camera.commend);
  visit("trigmode", camera.trigmode);
  visit("trignetcmd", camera.trignetcmd);
  visit("trigtype", camera.trigtype);
  visit("trigpara", camera.trigpara);
  visit("trigiodo", camera.trigiodo);
  visit("endtype", camera.endtype);
  visit("splittype", camera.splittype);
  visit("invert", camera.invert);
  visit("resultflag", camera.resultflag);
  visit("getrx", camera.getrx);
  visit("getry", camera.getry);
  visit("getrz", camera.getrz);
  visit("getx", camera.getx);
  visit("gety", camera.gety);
  visit("getz", camera.getz);
  visit("pixelX", camera.pixelX);
  visit("pixelY", camera.pixelY);
  visit("tool", camera.tool);
  visit("user", camera.user);
}

template <class Number>
std::string scalar_of(std::string_view /*key*/, Number number) {
  if constexpr (std::is_floating_point_v<Number>) {
    return real_text(number, 6);
  } else {
    return std::string(format_text("%d", number));
  }
}

/// Only a host that is empty or an address goes without quotes.
std::string scalar_of(std::string_view key, const rpc_vision_text& text) {
  const bool plain = key == "host" && (text.view().empty() || parse_ipv4(text.view()));
  return plain ? std::string(text.view()) : yaml::quote(text.view());
}

/// The blanks stand where they always have in this file, which `yaml::Writer` would set differently.
std::string line_of(const VisionPara& camera) {
  std::string line;
  visit_fields(camera, [&](std::string_view key, const auto& field) {
    line += line.empty() ? "- { " : key == "tool" ? " ," : ", ";
    line.append(key).append(": ").append(scalar_of(key, field));
  });
  return line + "}\n";
}

VisionSystemV2 read_vision(const yaml::Document& document) {
  VisionSystemV2 system{};
  yaml::refuse_foreign(document, {"items"});
  const yaml::Node list = document["items"];
  const std::vector<yaml::Node> items = list.expect(yaml::Kind::List) ? list.items() : std::vector<yaml::Node>{};
  for (std::size_t slot = 0; slot < std::min(items.size(), system.size()); ++slot) {
    // A camera that is not a map keeps its place, with the defaults.
    if (!items[slot].expect(yaml::Kind::Map)) continue;
    visit_fields(system[slot], [&](std::string_view key, auto& field) {
      const yaml::Range range = key == "commport" ? yaml::Range{0, yaml::kLastPort} : yaml::Range{};
      if (const yaml::Node node = items[slot][key]) yaml::read_value(node, field, range);
    });
  }
  return system;
}

std::string text_of(const VisionSystemV2& system) {
  std::string text = "---\nitems:\n";
  for (const VisionPara& camera : system) text += line_of(camera);
  return text + "...\n";
}

}  // namespace

std::optional<VisionSystemV2> read_vision_file() { return yaml::load_read(kPath, read_vision); }

std::optional<VisionSystemV2> read_whole_vision_file(std::string_view path) {
  return yaml::load_read_whole(path, read_vision);
}

bool vision_reads_back(const VisionSystemV2& system) {
  return yaml::reads_back(kPath, text_of(system), read_vision, text_of);
}

bool write_vision_file(const VisionSystemV2& system) {
  return vision_reads_back(system) && save_file(kPath, text_of(system));
}

}  // namespace tesmar
