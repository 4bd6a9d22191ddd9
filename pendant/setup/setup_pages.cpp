#include "pendant/setup/setup_pages.h"

#include "pendant/frame/page_registry.h"
#include "pendant/model/vsystem.h"
#include "pendant/setup/calibration/tool_calibrate_form.h"
#include "pendant/setup/calibration/user_calibrate_form.h"
#include "pendant/setup/frames/inertia_calc_form.h"
#include "pendant/setup/frames/loads_form.h"
#include "pendant/setup/frames/tools_form.h"
#include "pendant/setup/frames/user_coordinates_form.h"
#include "pendant/setup/origins/joint_origin_form.h"
#include "pendant/setup/origins/origins_form.h"
#include "pendant/setup/origins/user_origin_form.h"
#include "pendant/setup/robot/arm_form.h"
#include "pendant/setup/robot/base_form.h"
#include "pendant/setup/robot/external_axis_form.h"
#include "pendant/setup/robot/motion_config_form.h"
#include "pendant/setup/robot/robot_system_form.h"
#include "pendant/setup/zones/interfere_form.h"
#include "pendant/setup/zones/zone_lists.h"

void registerSetupPages(PageRegistry& pages) {
  pages.cache<ToolsForm>();
  pages.cache<UserCoordinatesForm>();
  pages.cache<LoadsForm>();
  pages.cache<InertiaCalcForm>();
  pages.numbered<ToolCalibrateForm>();
  pages.numbered<UserCalibrateForm>();

  pages.cache<ArmForm>();
  pages.onOpen<ArmForm>([](ArmForm& page) { page.setConfig(VSystem::instance().motionCfg.robot); });
  pages.cache<ExternalAxisForm>();
  pages.onOpen<ExternalAxisForm>([](ExternalAxisForm& page) { page.setConfig(VSystem::instance().motionCfg.ext); });
  pages.cache<BaseForm>();
  pages.onOpen<BaseForm>([](BaseForm& page) { page.setConfig(VSystem::instance().motionCfg.base); });
  pages.cache<MotionConfigForm>();
  pages.transient<RobotSystemForm>();

  pages.transient<OriginsForm>();
  pages.cache<JointOriginForm>();
  pages.cache<UserOriginForm>();

  pages.cache<InterfereForm>();
  pages.cache<InterfereCubesForm>();
  pages.cache<InterfereAxisesForm>();
}
