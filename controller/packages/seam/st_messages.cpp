#include "controller/packages/seam/st_messages.h"

namespace tesmar {
namespace {

using enum StMsg;

constexpr Message<StMsg> kRows[] = {
    {SensorFileNotOpened, "Failed to open sensor file", "打开激光跟踪器配置文件失败"},
    {SensorFileParseFailed, "Failed to parse sensor file", "解析激光跟踪器配置文件失败"},
    {SensorFileLoaded, "The sensor file is loaded successfully", "加载激光跟踪器配置文件成功"},
    {SensorFileNotLoaded, "Failed to load sensor file", "加载激光跟踪器配置文件失败"},
    {SensorFileNotSaved, "Failed to open sensor file in saving", "保存激光跟踪器配置文件，打开文件失败"},
    {TrackFileNotOpened, "Failed to open sensor trackdata file", "打开激光跟踪配置文件失败"},
    {TrackFileParseFailed, "Failed to parse sensor trackdata file", "解析激光跟踪配置文件失败"},
    {TrackFileLoaded, "The sensor trackdata file is loaded successfully", "加载激光跟踪配置文件成功"},
    {TrackFileNotLoaded, "Failed to load sensor trackdata file", "加载激光跟踪配置文件失败"},
    {TrackFileNotSaved, "Failed to open sensor trackdata file in saving", "保存激光跟踪配置文件，打开文件失败"},
    {SearchFileNotOpened, "Failed to open sensor searchdata file", "打开激光搜索配置文件失败"},
    {SearchFileParseFailed, "Failed to parse sensor searchdata file", "解析激光搜索配置文件失败"},
    {SearchFileLoaded, "The sensor searchdata file is loaded successfully", "加载激光搜索配置文件成功"},
    {SearchFileNotLoaded, "Failed to load sensor searchdata file", "加载激光搜索配置文件失败"},
    {SearchFileNotSaved, "Failed to open sensor searchdata file in saving", "保存激光搜索配置文件，打开文件失败"},
    {NoMutex, "Failed to create the mutex of the sensor tracking system", "创建激光跟踪系统互斥量失败"},
    {DeadLock, "Dead lock occurs in the sensor tracking system", "激光跟踪系统死锁"},
    {NoSensorMutex, "Failed to create the mutex of the sensor", "创建激光跟踪器互斥量失败"},
    {SensoronTwice, "SENSORON duplicated", "SENSORON重复使用"},
    {SensoroffAlone, "Cannot find SENOSRON before SENOSROFF", "SENSOROFF前没有发现SENSORON"},
    {InvalidSensordata, "Invalid sensordata ID, valid range [1,%d]", "无效的激光器数据ID，取值范围[1,%d]"},
    {SearchonTwice, "SEARCHON duplicated", "SEARCHON重复使用"},
    {SearchoffAlone, "Cannot find SEARCHON before SEARCHOFF", "SEARCHOFF前没有发现SEARCHON"},
    {InvalidSearchdata, "Invalid sensor searchdata ID, valid range [1,%d]", "无效的激光寻位数据ID，取值范围[1,%d]"},
    {TrackonTwice, "TRACKON duplicated", "TRACKON重复使用"},
    {TrackoffAlone, "Cannot find TRACKON before TRACKOFF", "TRACKOFF前没有发现TRACKON"},
    {InvalidTrackdata, "Invalid sensor trackdata ID, valid range [1,%d]", "无效的激光跟踪数据ID，取值范围[1,%d]"},
    {NoSensoron, "Please insert SENSORON instruction", "请先执行SENSORON指令"},
    {SensoronFailed, "Failed to execute SENSORON", "打开激光失败"},
    {NoSeam, "No weld seam found", "没有找到焊缝"},
    {Disconnected, "The connection to the laser is disconnected", "与激光器之间的连接已断开"},
    {NotCalibrated, "Laser calibration data is abnormal, please calibrate before corresponding operation",
     "激光器标定数据异常，请标定后再进行相应操作"},
};

}  // namespace

constinit const MessageTable<StMsg> kStMessages{LogModule::SeamTracking, kRows};

}  // namespace tesmar
