#include "pendant/program/data/point_pages.h"

#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/program/forms/point_form.h"
#include "pendant/program/points.h"

PointPage::PointPage(VarType type) : VariablePage(type) {
  addRowCommand(tr("Teach"), [this](int row) { teach(row); });
  addRowCommand(tr("Goto"), [this](int row) {
    if (const std::optional<rpc_se_point> point = read(row)) VSystem::instance().jogProxy->movePoint(*point);
  });
  addRowCommand(tr("Edit"), [this](int row) {
    if (const std::optional<rpc_se_point> point = read(row)) push(new PointForm(variableAt(row), *point));
  });
  addCommentCommand();
}

Parameter PointPage::variableAt(int row) const {
  return {.type = kind_->isLocal() ? ParamType::LP : ParamType::P, .integer = row + 1};
}

std::optional<rpc_se_point> PointPage::read(int row) const {
  VSystem& system = VSystem::instance();
  rpc_se_point point;
  if (kind_->isLocal() ? system.getLp(row, point) : system.getGp(row, point)) return point;
  system.warn(tr("Failed to read this point"));
  return {};
}

/// The jog frame decides the kind of point.
void PointPage::teach(int row) {
  const bool joint = VSystem::instance().jogProxy->frame() == JogFrame::Joint;
  const QString question =
      joint ? tr("The current point will be set to the joint type, please confirm to teach the point?")
            : tr("The current point will be set to the cartesian type, please confirm to teach the point?");
  if (!VUtils::confirm(this, tr("Teach"), question) || !mayWrite()) return;
  if (const std::optional<rpc_se_point> point = Points::currentPosition(joint)) Points::store(variableAt(row), *point);
}
