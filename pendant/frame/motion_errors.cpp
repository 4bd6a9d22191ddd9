#include "pendant/frame/motion_errors.h"

#include <QCoreApplication>
#include <QMap>

namespace {

class MotionErrors {
  Q_DECLARE_TR_FUNCTIONS(MotionErrors)

 public:
  static MotionErrorText unknown(int code) {
    return {tr("Error %1").arg(static_cast<unsigned>(code)),
            tr("unknown error"),
            {tr("1.push <clear alarm> button to recover system")}};
  }

  static QMap<int, MotionErrorText> known() {
    const QString clearAlarm = tr("1.push <clear alarm> button to recover system");
    const QString checkLoad = tr("1.Check that the actual load of the robot is consistent with the set load");
    const QString checkTarget = tr("1.Check the target position");
    const QString checkOffset = tr("2.Check to see if the offset instruction is used");
    const QString avoidSingularity = tr("1.Modify the target position to avoid singularities");
    const QString checkCondition = tr("2.Check the working condition of the robot");
    const QString checkParameters = tr("3.Check the parameters of the robot and servo");
    return {
        {0, {unknown(0).name, tr("System is in offline state"), {tr("Check network and retry")}}},
        {1001, {tr("Motion calculation error"), tr("system internal calculation error"), {clearAlarm}}},
        {1002,
         {tr("Emergency Stop"),
          tr("system is in E_STOP state"),
          {tr("1.check TPU E_STOP signal and recover signal, push <clear alarm> button to recover system")}}},
        {1003,
         {tr("Auto Stop"),
          tr("system is in AUTO_STOP state"),
          {tr("1.check AUTO_STOP signal and recover signal, push <clear alarm> button to recover system")}}},
        {1004,
         {tr("Guard Stop"),
          tr("When the robot is moving, the safety switch fails and causes an emergency stop"),
          {tr("1.check safety switch, then push <clear alarm> button to recover system")}}},
        {1005,
         {tr("Collision detected"),
          tr("A collision is detected"),
          {checkLoad, tr("2.Check the robot for collisions"), tr("3.Push <clear alarm> button to recover system")}}},
        {2001,
         {tr("Collision Stop"),
          tr("system is in COLLISION_STOP state"),
          {tr("1.check COLLISION_STOP signal and recover signal to auto recover system"),
           tr("2.push <ignore> button to close dialog box, push <collision free> to recover system temporary, jog "
              "robot away")}}},
        {2002,
         {tr("EtherCAT state error"),
          tr("EtherCAT device drop OP state or is offline"),
          {clearAlarm, tr("2.push <ignore> button to close dialog box, fix EtherCAT device and push <recover> button "
                          "to recover system")}}},
        {kServoErrorCode,
         {tr("Servo Error"),
          tr("Servo error code is found"),
          {clearAlarm,
           tr("2.push <ignore> button to close dialog box, push <recover> button to recover servo and system")}}},
        {2004,
         {tr("Joint Exceed Torque Limit"),
          tr("Robot Joint Exceed Torque Limit"),
          {tr("1.Check the torque of the problem joint and the set torque limit"), checkCondition, checkParameters}}},
        {2005,
         {tr("Joint Exceed Load Rate Limit"),
          tr("Robot Joint Exceed Load Rate Limit"),
          {tr("1.Check the load rate of the problem joint and the set load rate"), checkCondition, checkParameters}}},
        {3001,
         {tr("Motion Internal Error"),
          tr("Motion Internal Error"),
          {tr("1.Save the system backup and contact technical support personnel")}}},
        {3002, {tr("Joint Out of Limit"), tr("Robot Joint Out of Limit"), {checkTarget, checkOffset}}},
        {3003, {tr("Ext Axis Out of Limit"), tr("External Axis Out of Limit"), {checkTarget}}},
        {3004, {tr("Base X Out of Limit"), tr("Base X Axis Out of Limit"), {checkTarget}}},
        {3005, {tr("Base Y Out of Limit"), tr("Base Y Axis Out of Limit"), {checkTarget}}},
        {3006, {tr("Base Z Out of Limit"), tr("Base Z Axis Out of Limit"), {checkTarget}}},
        {3007,
         {tr("Joint Lack of Torque"),
          tr("Joint Lack of Torque"),
          {checkLoad, tr("2.Modify acceleration and deceleration times")}}},
        {3008, {tr("Out of Reach"), tr("Out of Reach"), {checkTarget, checkOffset}}},
        {3009, {tr("Singularity"), tr("Singularity"), {avoidSingularity}}},
        {3010, {tr("Only Rz Supported"), tr("Only Rz Supported"), {tr("1.Set rx and ry of the target point to 0")}}},
        {3011, {tr("Invalid Config"), tr("Invalid Config"), {tr("1.Check the target position and robot form")}}},
        {3012, {tr("Inverse Kinematics Calc Error"), tr("Inverse Kinematics Calc Error"), {avoidSingularity}}},
        {3013, {tr("Tracking Error"), tr("Tracking Error"), {tr("1.Check and modify conveyor tracking parameters")}}},
        {3014, {tr("Weave Error"), tr("Weave Error"), {tr("1.Check and modify weave parameters")}}},
    };
  }
};

}  // namespace

// Made anew each time, in the language of the translation installed at that time.
MotionErrorText describeMotionError(int code) {
  const QMap<int, MotionErrorText> known = MotionErrors::known();
  return known.contains(code) ? known[code] : MotionErrors::unknown(code);
}
