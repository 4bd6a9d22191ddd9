// The words written in the drawings of images/, for the translation tools: the pendant draws them in the interface's
// language (UIGlobal::drawing). Symbols, such as the names of axes and points, stay as they are and are not listed.
#include <QtGlobal>

namespace {

[[maybe_unused]] constexpr const char* kDrawingTexts[] = {
    // cnv_pulse_calib.svg
    QT_TRANSLATE_NOOP("Drawing", "about 1 m"),
    // linkage_*.svg
    QT_TRANSLATE_NOOP("Drawing", "origin"),
    QT_TRANSLATE_NOOP("Drawing", "from above"),
    QT_TRANSLATE_NOOP("Drawing", "flange travel"),
    QT_TRANSLATE_NOOP("Drawing", "Z3: origin to platform centre, in any direction"),
    QT_TRANSLATE_NOOP("Drawing", "d1 and e1 do not enter the pose"),
    QT_TRANSLATE_NOOP("Drawing", "angle J2/J3"),
    QT_TRANSLATE_NOOP("Drawing", "from the front"),
    // load_cuboid.svg, load_cylinder.svg
    QT_TRANSLATE_NOOP("Drawing", "X Length"),
    QT_TRANSLATE_NOOP("Drawing", "Z Length"),
    QT_TRANSLATE_NOOP("Drawing", "Y Length"),
    QT_TRANSLATE_NOOP("Drawing", "Radius"),
    QT_TRANSLATE_NOOP("Drawing", "Height"),
    QT_TRANSLATE_NOOP("Drawing", "Body Direction shown: Z Axis"),
    // pallet.svg, pallet_assist.svg
    QT_TRANSLATE_NOOP("Drawing", "WidthX"),
    QT_TRANSLATE_NOOP("Drawing", "LengthY"),
    QT_TRANSLATE_NOOP("Drawing", "HeightZ"),
    QT_TRANSLATE_NOOP("Drawing", "Reference"),
    QT_TRANSLATE_NOOP("Drawing", "Transit"),
    QT_TRANSLATE_NOOP("Drawing", "Pre point"),
    QT_TRANSLATE_NOOP("Drawing", "Leave point"),
    // splash.svg
    QT_TRANSLATE_NOOP("Drawing", "Kilvaren teach pendant"),
    // spring2.svg, where a name that takes two lines is written as two texts
    QT_TRANSLATE_NOOP("Drawing", "Moving Point X"),
    QT_TRANSLATE_NOOP("Drawing", "Moving"),
    QT_TRANSLATE_NOOP("Drawing", "Point Z"),
    QT_TRANSLATE_NOOP("Drawing", "Fixed Point X"),
    QT_TRANSLATE_NOOP("Drawing", "Fixed"),
    // tool_calib_*.svg
    QT_TRANSLATE_NOOP("Drawing", "along tool x"),
    QT_TRANSLATE_NOOP("Drawing", "Lean it sideways too"),
};

}  // namespace
