#include "controller/packages/pallet/messages.h"

namespace tesmar {
namespace {

using enum PalletMessage;

constexpr Message<PalletMessage> kRows[] = {
    {NotDefined, "The pallet system is not defined.", "码垛工艺未定义。"},
    {TypeMismatch, "Parameter %d type is not match.", "参数%d数据类型不匹配。"},
    {ResetFailed, "Pallet sys %d reset failed.", "码垛工艺%d重置失败。"},
    {SetLayerFailed, "Pallet sys %d set layer failed.", "码垛工艺%d设置层号失败。"},
    {GetLayerFailed, "Pallet sys %d get layer failed.", "码垛工艺%d获取层号失败。"},
    {SetIndexFailed, "Pallet sys %d set index failed.", "码垛工艺%d设置垛号失败。"},
    {GetIndexFailed, "Pallet sys %d get index failed.", "码垛工艺%d获取垛号失败。"},
    {TransitPointFailed, "Pallet sys %d get apro point failed.", "码垛工艺%d获取过渡点失败。"},
    {ApproachPointFailed, "Pallet sys %d get stack point failed.", "码垛工艺%d获取接近点失败。"},
    {PutPointFailed, "Pallet sys %d get put point failed.", "码垛工艺%d获取放置点失败。"},
    {LeavePointFailed, "Pallet sys %d get leave point failed.", "码垛工艺%d获取离开点失败。"},
    {NextFailed, "Pallet sys %d self change failed.", "码垛工艺%d垛数累计失败。"},
    {IsFinishFailed, "Pallet sys %d isfinish failed.", "码垛工艺%d判断是否码完失败。"},
    {NoFile, "Pallet file not exists, pallet system will be default.", "码垛配置文件不存在，码垛系统将默认配置。"},
    {OpenConfigFailed, "Open pallet config file failed.", "打开码垛配置文件失败。"},
    {SaveConfigFailed, "Save pallet config failed.", "保存垛配置文件数据失败。"},
    {SaveInfoFailed, "Save pallet status failed.", "保存垛状态文件失败。"},
};

}  // namespace

constinit const MessageTable<PalletMessage> kPalletMessages{LogModule::Pallet, kRows};

const char* pallet_err_code_msg(int code) { return kPalletMessages.text(static_cast<PalletMessage>(code)); }

}  // namespace tesmar
