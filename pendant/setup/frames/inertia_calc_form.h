// Works out the inertia of a load that is roughly a solid cuboid or cylinder. The page keeps shape and dimensions from
// one use to the next.
#pragma once

#include "pendant/kit/forms/action_page.h"
#include "pendant/kit/forms/bound_form.h"

/// About the axes through the centre of mass, in kg mm^2.
struct Inertia {
  double ixx = 0, iyy = 0, izz = 0;
};

class InertiaCalcForm : public ActionPage {
  Q_OBJECT

 public:
  explicit InertiaCalcForm(QWidget* parent = nullptr);

  /// Kilograms.
  void setMass(double mass) { mass_ = mass; }

 signals:
  /// "Calculate". Closing the page is left to the receiver.
  void editingFinished(const Inertia& inertia);

 private:
  enum class Shape { Cuboid, Cylinder };
  enum class Direction { X, Y, Z };

  /// Millimetres.
  struct Body {
    Shape shape = Shape::Cuboid;
    double x = 0, y = 0, z = 0;
    double radius = 0, height = 0;
    Direction direction = Direction::X;  ///< Of the cylinder's own axis.
  };

  Inertia calculateInertia() const;

  BoundForm<Body>& form_;
  double mass_ = 0;
};
