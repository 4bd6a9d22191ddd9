#include "pendant/setup/frames/inertia_calc_form.h"

#include <QBoxLayout>

#include "pendant/setup/common/picture_view.h"

namespace {

constexpr int kFormWidth = 260;

constexpr double squared(double value) { return value * value; }

}  // namespace

InertiaCalcForm::InertiaCalcForm(QWidget* parent)
    : ActionPage(tr("Calculate Intertia"), parent), form_(*new BoundForm<Body>) {
  auto* picture = new PictureView;
  auto shape = form_.choice(tr("Shape"), &Body::shape, {tr("Cuboid"), tr("Cylinder")});
  const Condition isCuboid = [combo = static_cast<UICombo*>(shape)] {
    return Shape{combo->currentIndex()} == Shape::Cuboid;
  };
  const auto showShape = [=] {
    picture->setPath(isCuboid() ? ":/assets/images/load_cuboid.svg" : ":/assets/images/load_cylinder.svg");
  };
  shape.onChange(showShape);
  showShape();

  form_.number(tr("X Length(mm)"), &Body::x).visibleWhen(isCuboid);
  form_.number(tr("Y Length(mm)"), &Body::y).visibleWhen(isCuboid);
  form_.number(tr("Z Length(mm)"), &Body::z).visibleWhen(isCuboid);
  const Condition isCylinder = std::not_fn(isCuboid);
  form_.number(tr("Radius(mm)"), &Body::radius).visibleWhen(isCylinder);
  form_.number(tr("Height(mm)"), &Body::height).visibleWhen(isCylinder);
  form_.choice(tr("Body Direction"), &Body::direction, {tr("X Axis"), tr("Y Axis"), tr("Z Axis")})
      .visibleWhen(isCylinder);
  form_.setRecord({});
  form_.setFixedWidth(kFormWidth);

  auto* body = new QWidget;
  auto* row = new QHBoxLayout(body);
  row->setContentsMargins({});
  row->addWidget(&form_);
  row->addWidget(picture);
  setBody(body);
  addCommand(tr("Calculate"), [this] { emit editingFinished(calculateInertia()); });
  addCancel();
}

Inertia InertiaCalcForm::calculateInertia() const {
  Body body;
  form_.readInto(body);
  if (body.shape == Shape::Cuboid) {
    const auto across = [this](double a, double b) { return mass_ * (squared(a) + squared(b)) / 12; };
    return {across(body.y, body.z), across(body.z, body.x), across(body.x, body.y)};
  }
  const double axial = mass_ * squared(body.radius) / 2;
  const double cross = mass_ * (squared(body.height) + 3 * squared(body.radius)) / 12;
  const auto about = [&](Direction axis) { return axis == body.direction ? axial : cross; };
  return {about(Direction::X), about(Direction::Y), about(Direction::Z)};
}
