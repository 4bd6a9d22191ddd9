<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About this Robot</source>
        <translation>关于本机器人</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Robot Role</source>
        <translation>机器人角色</translation>
    </message>
</context>
<context>
    <name>AboutForm</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Robot Name</source>
        <translation>机器人名称</translation>
    </message>
    <message>
        <source>Robot Type</source>
        <translation>机器人类型</translation>
    </message>
    <message>
        <source>Robot Role</source>
        <translation>机器人角色</translation>
    </message>
    <message>
        <source>Controller Model</source>
        <translation>控制器型号</translation>
    </message>
    <message>
        <source>Controller Firmware</source>
        <translation>控制器固件</translation>
    </message>
    <message>
        <source>Controller Software</source>
        <translation>控制器软件</translation>
    </message>
    <message>
        <source>TPU Software</source>
        <translation>示教器软件</translation>
    </message>
</context>
<context>
    <name>ActionPage</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ApplicationsForm</name>
    <message>
        <source>ArcWelding</source>
        <translation>弧焊</translation>
    </message>
    <message>
        <source>Sensor Track</source>
        <translation>传感器跟踪</translation>
    </message>
    <message>
        <source>Stamping</source>
        <translation>冲压</translation>
    </message>
    <message>
        <source>Laser Welding</source>
        <translation>激光焊</translation>
    </message>
    <message>
        <source>Palletizing</source>
        <translation>码垛</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>视觉</translation>
    </message>
    <message>
        <source>Conveyor</source>
        <translation>传送带</translation>
    </message>
    <message>
        <source>Search &amp; Offset</source>
        <translation>寻位与偏移</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>录制回放</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>远程</translation>
    </message>
    <message>
        <source>Bg Task</source>
        <translation>后台任务</translation>
    </message>
    <message>
        <source>SoftPLC</source>
        <translation>软PLC</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>寄存器</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>ApplicationsNaviForm</name>
    <message>
        <source>Closing the record file in remote mode is not allowed</source>
        <translation>远程模式下不允许关闭记录文件</translation>
    </message>
</context>
<context>
    <name>ArcWelderForm</name>
    <message>
        <source>Welder</source>
        <translation>焊机</translation>
    </message>
    <message>
        <source>Welder Name</source>
        <translation>焊机名称</translation>
    </message>
    <message>
        <source>Welding Type</source>
        <translation>焊接类型</translation>
    </message>
    <message>
        <source>MIG/MAG</source>
        <translation>MIG/MAG</translation>
    </message>
    <message>
        <source>TIG</source>
        <translation>TIG</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>一元化</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>分别</translation>
    </message>
    <message>
        <source>Job Mode</source>
        <translation>作业模式</translation>
    </message>
    <message>
        <source>Comm Type</source>
        <translation>通讯类型</translation>
    </message>
    <message>
        <source>IO</source>
        <translation>IO</translation>
    </message>
    <message>
        <source>Ethernet to CAN</source>
        <translation>以太网转CAN</translation>
    </message>
    <message>
        <source>CAN</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>MEGMEET CAN</source>
        <translation>麦格米特 CAN</translation>
    </message>
    <message>
        <source>AOTAI CAN</source>
        <translation>奥太 CAN</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Timeout(ms)</source>
        <translation>超时(ms)</translation>
    </message>
    <message>
        <source>Ignite Max Time(ms)</source>
        <translation>起弧最长时间(ms)</translation>
    </message>
    <message>
        <source>Ignite Check Time(ms)</source>
        <translation>起弧检测时间(ms)</translation>
    </message>
    <message>
        <source>Extinguish Check Time(ms)</source>
        <translation>断弧检测时间(ms)</translation>
    </message>
    <message>
        <source>Arcoff Timeout(ms)</source>
        <translation>收弧超时(ms)</translation>
    </message>
</context>
<context>
    <name>ArcWelderListForm</name>
    <message>
        <source>Read From System Welder List</source>
        <translation>从系统焊机列表读取</translation>
    </message>
    <message>
        <source>Read From User Welder List</source>
        <translation>从用户焊机列表读取</translation>
    </message>
    <message>
        <source>Write To User Welder List</source>
        <translation>写入用户焊机列表</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Comm Type</source>
        <translation>通讯类型</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>一元化</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>分别</translation>
    </message>
    <message>
        <source>Job Mode</source>
        <translation>作业模式</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>IO</source>
        <translation>IO</translation>
    </message>
    <message>
        <source>Ethernet to CAN</source>
        <translation>以太网转CAN</translation>
    </message>
    <message>
        <source>CAN</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>MODBUS TCP</source>
        <translation>MODBUS TCP</translation>
    </message>
    <message>
        <source>MODBUS RTU</source>
        <translation>MODBUS RTU</translation>
    </message>
</context>
<context>
    <name>ArcWeldingForm</name>
    <message>
        <source>Arc Welding</source>
        <translation>弧焊</translation>
    </message>
    <message>
        <source>Welding Current(A)</source>
        <translation>焊接电流(A)</translation>
    </message>
    <message>
        <source>Welding Voltage(V)</source>
        <translation>焊接电压(V)</translation>
    </message>
    <message>
        <source>Weld Data</source>
        <translation>焊接数据</translation>
    </message>
    <message>
        <source>Weave Data</source>
        <translation>摆焊数据</translation>
    </message>
    <message>
        <source>Welder</source>
        <translation>焊机</translation>
    </message>
    <message>
        <source>Welding I/O</source>
        <translation>焊接I/O</translation>
    </message>
    <message>
        <source>Welding System</source>
        <translation>焊接系统</translation>
    </message>
</context>
<context>
    <name>ArcWeldingIOForm</name>
    <message>
        <source>Welding Signal</source>
        <translation>焊接信号</translation>
    </message>
    <message>
        <source>Welding I/O</source>
        <translation>焊接I/O</translation>
    </message>
    <message>
        <source>Failed to get the welderdata</source>
        <translation>获取焊机数据失败</translation>
    </message>
    <message>
        <source>The welderdata saved successfully</source>
        <translation>焊机数据保存成功</translation>
    </message>
    <message>
        <source>Failed to save the welderdata</source>
        <translation>保存焊机数据失败</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Arc Check</source>
        <translation>起弧检测</translation>
    </message>
    <message>
        <source>Welder Exception</source>
        <translation>焊机异常</translation>
    </message>
    <message>
        <source>Stick</source>
        <translation>粘丝</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Ignite</source>
        <translation>起弧</translation>
    </message>
    <message>
        <source>Wirefeed Forward</source>
        <translation>送丝</translation>
    </message>
    <message>
        <source>Wirefeed Backward</source>
        <translation>退丝</translation>
    </message>
    <message>
        <source>Gas Test</source>
        <translation>检气</translation>
    </message>
    <message>
        <source>Gun Touch Enable</source>
        <translation>焊枪接触使能</translation>
    </message>
</context>
<context>
    <name>ArcWeldingStatusForm</name>
    <message>
        <source>Welding Status</source>
        <translation>焊接状态</translation>
    </message>
    <message>
        <source>Command Value</source>
        <translation>指令值</translation>
    </message>
    <message>
        <source>Feedback Value</source>
        <translation>反馈值</translation>
    </message>
    <message>
        <source>Arc Enabled</source>
        <translation>起弧使能</translation>
    </message>
    <message>
        <source>Arc Signal</source>
        <translation>起弧信号</translation>
    </message>
    <message>
        <source>Feedback Arc Signal</source>
        <translation>反馈起弧信号</translation>
    </message>
    <message>
        <source>Arc Time</source>
        <translation>起弧时间</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
</context>
<context>
    <name>ArcWeldingSystemForm</name>
    <message>
        <source>Welding System</source>
        <translation>焊接系统</translation>
    </message>
    <message>
        <source>Failed to get Arc welding system config</source>
        <translation>获取弧焊系统配置失败</translation>
    </message>
    <message>
        <source>Arc welding system config saved successfully</source>
        <translation>弧焊系统配置保存成功</translation>
    </message>
    <message>
        <source>Failed to save Arc welding system config</source>
        <translation>保存弧焊系统配置失败</translation>
    </message>
    <message>
        <source>Restart Function</source>
        <translation>再起弧功能</translation>
    </message>
    <message>
        <source>Restart Times</source>
        <translation>再起弧次数</translation>
    </message>
    <message>
        <source>Restart Distance(mm)</source>
        <translation>再起弧距离(mm)</translation>
    </message>
    <message>
        <source>Restart Speed(mm/s)</source>
        <translation>再起弧速度(mm/s)</translation>
    </message>
    <message>
        <source>Restart Drawback Time(ms)</source>
        <translation>再起弧回抽时间(ms)</translation>
    </message>
    <message>
        <source>Wirefeed Backward Function</source>
        <translation>退丝功能</translation>
    </message>
    <message>
        <source>Wirefeed Backward Time(ms)</source>
        <translation>退丝时间(ms)</translation>
    </message>
    <message>
        <source>Collision Detect</source>
        <translation>碰撞检测</translation>
    </message>
    <message>
        <source>Collision Detect DI</source>
        <translation>碰撞检测DI</translation>
    </message>
    <message>
        <source>Collision Disabled Time(s)</source>
        <translation>碰撞屏蔽时间(s)</translation>
    </message>
    <message>
        <source>Arc Extinguishing Check</source>
        <translation>断弧检测</translation>
    </message>
    <message>
        <source>Stick Check</source>
        <translation>粘丝检测</translation>
    </message>
</context>
<context>
    <name>ArmForm</name>
    <message>
        <source>Arm</source>
        <translation>本体</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>基座</translation>
    </message>
    <message>
        <source>Probe</source>
        <translation>采样</translation>
    </message>
    <message>
        <source>Autotune</source>
        <translation>自动整定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Dof</source>
        <translation>自由度</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Max linear velocity(m/s)</source>
        <translation>最大线速度(m/s)</translation>
    </message>
    <message>
        <source>Coupling A/B</source>
        <translation>耦合A/B</translation>
    </message>
    <message>
        <source>Axis 2/3</source>
        <translation>2/3轴</translation>
    </message>
    <message>
        <source>Axis 4/3</source>
        <translation>4/3轴</translation>
    </message>
    <message>
        <source>Axis 4/5</source>
        <translation>4/5轴</translation>
    </message>
    <message>
        <source>Axis 4/6</source>
        <translation>4/6轴</translation>
    </message>
    <message>
        <source>Axis 5/6</source>
        <translation>5/6轴</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>连杆</translation>
    </message>
    <message>
        <source>J2 Spring</source>
        <translation>J2平衡弹簧</translation>
    </message>
    <message>
        <source>Wrong joint acc time, the correct value range is 1~1000ms</source>
        <translation>关节加速时间错误，正确范围为1~1000ms</translation>
    </message>
</context>
<context>
    <name>Authority</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>程序员</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>厂家</translation>
    </message>
    <message>
        <source>Operation Failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Please make the servo power down first.</source>
        <translation>请先关闭伺服。</translation>
    </message>
    <message>
        <source>Please close the program first.</source>
        <translation>请先关闭程序。</translation>
    </message>
</context>
<context>
    <name>AuthorityForm</name>
    <message>
        <source>Operating Authority</source>
        <translation>操作权限</translation>
    </message>
    <message>
        <source>Current Mode</source>
        <translation>当前权限</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>设置密码</translation>
    </message>
    <message>
        <source>Only the administrator and manufacturer can set passwords.</source>
        <translation>只有管理员和厂家可以设置密码。</translation>
    </message>
</context>
<context>
    <name>AuthoritySelectForm</name>
    <message>
        <source>Operator is logged in</source>
        <translation>操作员已登录</translation>
    </message>
    <message>
        <source>Failed to log in as operator</source>
        <translation>操作员登录失败</translation>
    </message>
    <message>
        <source>Programmer is logged in</source>
        <translation>程序员已登录</translation>
    </message>
    <message>
        <source>Failed to log in as programmer</source>
        <translation>程序员登录失败</translation>
    </message>
    <message>
        <source>Programmer password error</source>
        <translation>程序员密码错误</translation>
    </message>
    <message>
        <source>Administrator is logged in</source>
        <translation>管理员已登录</translation>
    </message>
    <message>
        <source>Failed to log in as administrator</source>
        <translation>管理员登录失败</translation>
    </message>
    <message>
        <source>Administrator password error</source>
        <translation>管理员密码错误</translation>
    </message>
    <message>
        <source>Manufacturer is logged in</source>
        <translation>厂家已登录</translation>
    </message>
    <message>
        <source>Failed to log in as manufacturer</source>
        <translation>厂家登录失败</translation>
    </message>
    <message>
        <source>Manufacturer password error</source>
        <translation>厂家密码错误</translation>
    </message>
    <message>
        <source>Select Operating Authority</source>
        <translation>选择操作权限</translation>
    </message>
</context>
<context>
    <name>AutoModeDialog</name>
    <message>
        <source>Confirm Mode</source>
        <translation>确认模式</translation>
    </message>
    <message>
        <source>Automatic mode has been selected.

Click OK to confirm.
To cancel switch back to manual mode.</source>
        <translation>已选择自动模式。

点击“确定”以确认。
如需取消，请切换回手动模式。</translation>
    </message>
</context>
<context>
    <name>AutotuneForm</name>
    <message>
        <source>Autotune</source>
        <translation>自动整定</translation>
    </message>
    <message>
        <source>Axis\Speed</source>
        <translation>轴\速度</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>惯量</translation>
    </message>
    <message>
        <source>Friction force unit: The ratio of friction force to motor rated torque; Inertia unit: The ratio of inertia to the motor rotor inertia)</source>
        <translation>摩擦力单位：摩擦力与电机额定转矩之比；惯量单位：惯量与电机转子惯量之比</translation>
    </message>
    <message>
        <source>The velocity ratio must be 100</source>
        <translation>速度倍率必须为100</translation>
    </message>
    <message>
        <source>Test run can be operated in manual or automatic mode</source>
        <translation>试运行可在手动或自动模式下进行</translation>
    </message>
    <message>
        <source>Formal run can only be operated in automatic mode</source>
        <translation>正式运行只能在自动模式下进行</translation>
    </message>
    <message>
        <source>Normal Run</source>
        <translation>正式运行</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Test Run</source>
        <translation>试运行</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Go home</source>
        <translation>回原点</translation>
    </message>
    <message>
        <source>Test run</source>
        <translation>试运行</translation>
    </message>
    <message>
        <source>Warming-up(Completion time%1s/Total time:%2s)</source>
        <translation>预热中(已完成%1秒/总时间:%2秒)</translation>
    </message>
    <message>
        <source>Friction force tunning</source>
        <translation>摩擦力辨识</translation>
    </message>
    <message>
        <source>Inertia tunning</source>
        <translation>惯量辨识</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>保存中</translation>
    </message>
    <message>
        <source>Stop error</source>
        <translation>停止错误</translation>
    </message>
    <message>
        <source>Current State:%1</source>
        <translation>当前状态:%1</translation>
    </message>
    <message>
        <source>Axis %1</source>
        <translation>轴 %1</translation>
    </message>
</context>
<context>
    <name>AutotuneSettingsForm</name>
    <message>
        <source>Autotune Settings</source>
        <translation>自动整定设置</translation>
    </message>
    <message>
        <source>Warm-up Time(s)</source>
        <translation>预热时间(s)</translation>
    </message>
    <message>
        <source>Robot Joint</source>
        <translation>机器人关节</translation>
    </message>
    <message>
        <source>Home Pos(deg|m)</source>
        <translation>原点位置(deg|m)</translation>
    </message>
    <message>
        <source>Minimum Pos(deg|m)</source>
        <translation>最小位置(deg|m)</translation>
    </message>
    <message>
        <source>Maximum Pos(deg|m)</source>
        <translation>最大位置(deg|m)</translation>
    </message>
    <message>
        <source>Joint%1</source>
        <translation>关节%1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Failed to get the autotune config</source>
        <translation>获取自动整定配置失败</translation>
    </message>
    <message>
        <source>Set the autotune config successfully</source>
        <translation>自动整定配置设置成功</translation>
    </message>
</context>
<context>
    <name>AxisForm</name>
    <message>
        <source>Enable</source>
        <translation>使能</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Revolute</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Prismatic</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Reduction ratio</source>
        <translation>减速比</translation>
    </message>
    <message>
        <source>Minimum pos(deg)</source>
        <translation>最小位置(deg)</translation>
    </message>
    <message>
        <source>Minimum pos(mm)</source>
        <translation>最小位置(mm)</translation>
    </message>
    <message>
        <source>Maximum pos(deg)</source>
        <translation>最大位置(deg)</translation>
    </message>
    <message>
        <source>Maximum pos(mm)</source>
        <translation>最大位置(mm)</translation>
    </message>
    <message>
        <source>Maximum vel(deg/s)</source>
        <translation>最大速度(deg/s)</translation>
    </message>
    <message>
        <source>Maximum vel(mm/s)</source>
        <translation>最大速度(mm/s)</translation>
    </message>
    <message>
        <source>Acc Time(1~1000ms)</source>
        <translation>加速时间(1~1000ms)</translation>
    </message>
    <message>
        <source>Motor max speed(r/min)</source>
        <translation>电机最高转速(r/min)</translation>
    </message>
    <message>
        <source>Inverse motor dir</source>
        <translation>电机反向</translation>
    </message>
    <message>
        <source>Servo node id</source>
        <translation>伺服节点号</translation>
    </message>
    <message>
        <source>Encoder resolution</source>
        <translation>编码器分辨率</translation>
    </message>
</context>
<context>
    <name>AxisGrid</name>
    <message>
        <source>Robot Joint</source>
        <translation>机器人关节</translation>
    </message>
    <message>
        <source>External Axis</source>
        <translation>外部轴</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>基座</translation>
    </message>
</context>
<context>
    <name>AxisInfoWidget</name>
    <message>
        <source>Joint</source>
        <translation>关节</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>错误代码</translation>
    </message>
    <message>
        <source>Servo network</source>
        <translation>伺服网络</translation>
    </message>
    <message>
        <source>Servo resp delay(ms)</source>
        <translation>伺服响应延时(毫秒)</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>电机</translation>
    </message>
    <message>
        <source>Cmd motor pos(deg)</source>
        <translation>指令电机位置(度)</translation>
    </message>
    <message>
        <source>Cmd motor vel(r/m)</source>
        <translation>指令电机速度(转/分)</translation>
    </message>
    <message>
        <source>Cmd motor torque(%)</source>
        <translation>指令电机转矩(%)</translation>
    </message>
    <message>
        <source>Max cmd motor vel(r/m)</source>
        <translation>最大指令电机速度(转/分)</translation>
    </message>
    <message>
        <source>Max cmd motor torque(%)</source>
        <translation>最大指令电机转矩(%)</translation>
    </message>
    <message>
        <source>Fbk motor pos(deg)</source>
        <translation>反馈电机位置(度)</translation>
    </message>
    <message>
        <source>Fbk motor vel(r/m)</source>
        <translation>反馈电机速度(转/分)</translation>
    </message>
    <message>
        <source>Fbk motor torque(%)</source>
        <translation>反馈电机转矩(%)</translation>
    </message>
    <message>
        <source>Max fbk motor vel(r/m)</source>
        <translation>最大反馈电机速度(转/分)</translation>
    </message>
    <message>
        <source>Max fbk motor torque(%)</source>
        <translation>最大反馈电机转矩(%)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>误差</translation>
    </message>
    <message>
        <source>Motor pos error(deg)</source>
        <translation>电机位置误差(度)</translation>
    </message>
    <message>
        <source>Motor vel error(r/m)</source>
        <translation>电机速度误差(转/分)</translation>
    </message>
    <message>
        <source>Motor torque error(%)</source>
        <translation>电机转矩误差(%)</translation>
    </message>
    <message>
        <source>Max motor pos error(deg)</source>
        <translation>最大电机位置误差(度)</translation>
    </message>
    <message>
        <source>Max motor vel error(r/m)</source>
        <translation>最大电机速度误差(转/分)</translation>
    </message>
    <message>
        <source>Max motor torque error(%)</source>
        <translation>最大电机转矩误差(%)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Encoder value</source>
        <translation>编码器值</translation>
    </message>
    <message>
        <source>Encoder lap value</source>
        <translation>编码器单圈值</translation>
    </message>
    <message>
        <source>Encoder multi-turns</source>
        <translation>编码器圈数</translation>
    </message>
    <message>
        <source>Servo op mode</source>
        <translation>伺服运行模式</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Joint pos(mm)</source>
        <translation>关节位置(毫米)</translation>
    </message>
    <message>
        <source>Joint pos(deg)</source>
        <translation>关节位置(度)</translation>
    </message>
    <message>
        <source>Joint vel(mm/s)</source>
        <translation>关节速度(毫米/秒)</translation>
    </message>
    <message>
        <source>Joint vel(deg/s)</source>
        <translation>关节速度(度/秒)</translation>
    </message>
    <message>
        <source>Servo Error</source>
        <translation>伺服错误</translation>
    </message>
</context>
<context>
    <name>AxisSelection</name>
    <message>
        <source>Please disable the robot, then retry</source>
        <translation>请先关闭机器人使能，然后重试</translation>
    </message>
</context>
<context>
    <name>BackupAndRestoreForm</name>
    <message>
        <source>Backup and Restore</source>
        <translation>备份与恢复</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
</context>
<context>
    <name>BackupForm</name>
    <message>
        <source>Backup Current System</source>
        <translation>备份当前系统</translation>
    </message>
    <message>
        <source>All programs and system configuration files will be stored in a backup folder. Select backup path or accept the default, then press Backup.</source>
        <translation>所有程序和系统配置文件将保存在一个备份文件夹中。请选择备份路径或使用默认路径，然后按“备份”。</translation>
    </message>
    <message>
        <source>Backup path</source>
        <translation>备份路径</translation>
    </message>
    <message>
        <source>Include debug information</source>
        <translation>包含调试信息</translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation>备份文件夹</translation>
    </message>
    <message>
        <source>Backup will be saved at</source>
        <translation>备份将保存在</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Dmesg</source>
        <translation>内核日志</translation>
    </message>
    <message>
        <source>Please select the backup save path.</source>
        <translation>请选择备份保存路径。</translation>
    </message>
    <message>
        <source>Backup path does not exist!</source>
        <translation>备份路径不存在！</translation>
    </message>
    <message>
        <source>Absolute path is empty!</source>
        <translation>绝对路径为空！</translation>
    </message>
    <message>
        <source>The backup folder must be a name without &quot;/&quot;, &quot;.&quot; or &quot;..&quot;</source>
        <translation>备份文件夹必须是不含&quot;/&quot;、&quot;.&quot;或&quot;..&quot;的名称</translation>
    </message>
    <message>
        <source>Backup folder already exists, confirm to overwrite?</source>
        <translation>备份文件夹已存在，确认覆盖吗？</translation>
    </message>
</context>
<context>
    <name>BackupJob</name>
    <message>
        <source>Folder %1 holds %2 files or more, which a backup cannot take</source>
        <translation>文件夹%1中有%2个或更多文件，无法完整备份</translation>
    </message>
    <message>
        <source>Failed to create the backup direcotry</source>
        <translation>创建备份目录失败</translation>
    </message>
    <message>
        <source>Failed to copy file %1</source>
        <translation>复制文件%1失败</translation>
    </message>
    <message>
        <source>Backup system</source>
        <translation>备份系统</translation>
    </message>
    <message>
        <source>System backup succeed</source>
        <translation>系统备份成功</translation>
    </message>
    <message>
        <source>Backup failed, please see the log window for details</source>
        <translation>备份失败，详情请查看日志窗口</translation>
    </message>
    <message>
        <source>Preparing backup folder...</source>
        <translation>正在准备备份文件夹...</translation>
    </message>
    <message>
        <source>Failed to remove existing folder</source>
        <translation>删除已有文件夹失败</translation>
    </message>
    <message>
        <source>Failed to create dir %1</source>
        <translation>创建目录%1失败</translation>
    </message>
    <message>
        <source>Backuping config files...</source>
        <translation>正在备份配置文件...</translation>
    </message>
    <message>
        <source>Failed to get file list in %1</source>
        <translation>获取%1中的文件列表失败</translation>
    </message>
    <message>
        <source>Failed to backup system files</source>
        <translation>备份系统文件失败</translation>
    </message>
    <message>
        <source>Backuping program files...</source>
        <translation>正在备份程序文件...</translation>
    </message>
    <message>
        <source>Failed to backup program files</source>
        <translation>备份程序文件失败</translation>
    </message>
    <message>
        <source>Backuping plc files...</source>
        <translation>正在备份PLC文件...</translation>
    </message>
    <message>
        <source>Failed to backup PLC files</source>
        <translation>备份PLC文件失败</translation>
    </message>
    <message>
        <source>Backuping debug info...</source>
        <translation>正在备份调试信息...</translation>
    </message>
    <message>
        <source>Failed to save motion probe data</source>
        <translation>保存运动采样数据失败</translation>
    </message>
    <message>
        <source>Failed to save plc probe data</source>
        <translation>保存PLC采样数据失败</translation>
    </message>
    <message>
        <source>Failed to get file list in temp dir</source>
        <translation>获取临时目录中的文件列表失败</translation>
    </message>
    <message>
        <source>Failed to backup temp files</source>
        <translation>备份临时文件失败</translation>
    </message>
    <message>
        <source>Dmesg is not available on this controller</source>
        <translation>此控制器不支持保存内核日志</translation>
    </message>
    <message>
        <source>Failed to run dmesg: %1</source>
        <translation>保存内核日志失败：%1</translation>
    </message>
    <message>
        <source>Dmesg is complete: %1</source>
        <translation>内核日志已保存：%1</translation>
    </message>
</context>
<context>
    <name>BaseForm</name>
    <message>
        <source>Base</source>
        <translation>基座</translation>
    </message>
    <message>
        <source>Base X</source>
        <translation>基座X轴</translation>
    </message>
    <message>
        <source>Base Y</source>
        <translation>基座Y轴</translation>
    </message>
    <message>
        <source>Base Z</source>
        <translation>基座Z轴</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Wrong acc time for the base joints, the correct value range is 1~1000ms</source>
        <translation>基座轴加速时间错误，正确范围为1~1000ms</translation>
    </message>
</context>
<context>
    <name>BgProgEditForm</name>
    <message>
        <source>Set Background Task</source>
        <translation>设置后台任务</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>程序名称</translation>
    </message>
    <message>
        <source>Start Type</source>
        <translation>启动方式</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Failed to set up background task</source>
        <translation>设置后台任务失败</translation>
    </message>
</context>
<context>
    <name>BgProgForm</name>
    <message>
        <source>Background Task</source>
        <translation>后台任务</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>程序名称</translation>
    </message>
    <message>
        <source>Start Type</source>
        <translation>启动方式</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Current Line</source>
        <translation>当前行</translation>
    </message>
    <message>
        <source>If the program file name is not empty, the system will automatically load and perform background tasks at startup</source>
        <translation>如果程序文件名不为空，系统将在启动时自动加载并执行后台任务</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Failed to pause background program</source>
        <translation>暂停后台程序失败</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Failed to get background program list</source>
        <translation>获取后台程序列表失败</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Resuming</source>
        <translation>恢复中</translation>
    </message>
    <message>
        <source>Unknown #%1</source>
        <translation>未知 #%1</translation>
    </message>
    <message>
        <source>Please stop the background program first</source>
        <translation>请先停止后台程序</translation>
    </message>
    <message>
        <source>Failed to start background program</source>
        <translation>启动后台程序失败</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <source>All the points should be teached first</source>
        <translation>请先示教所有点</translation>
    </message>
</context>
<context>
    <name>CellPreferences</name>
    <message>
        <source>Home%1</source>
        <translation>原点%1</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>ArcWelding</source>
        <translation>弧焊</translation>
    </message>
    <message>
        <source>Palletizing</source>
        <translation>码垛</translation>
    </message>
    <message>
        <source>Stamping</source>
        <translation>冲压</translation>
    </message>
    <message>
        <source>Painting</source>
        <translation>喷涂</translation>
    </message>
    <message>
        <source>Grinding</source>
        <translation>打磨</translation>
    </message>
    <message>
        <source>Laser Welding</source>
        <translation>激光焊</translation>
    </message>
</context>
<context>
    <name>ConnectToControllerForm</name>
    <message>
        <source>Connect to controller</source>
        <translation>连接控制器</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>主机IP</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Invalid ip format</source>
        <translation>IP格式无效</translation>
    </message>
    <message>
        <source>Set host successfully</source>
        <translation>主机设置成功</translation>
    </message>
</context>
<context>
    <name>ConnectionsForm</name>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>MODBUS Slave</source>
        <translation>MODBUS从站</translation>
    </message>
    <message>
        <source>Siemens S7</source>
        <translation>西门子S7</translation>
    </message>
    <message>
        <source>EtherNet/IP</source>
        <translation>EtherNet/IP</translation>
    </message>
    <message>
        <source>Connect To Controller</source>
        <translation>连接控制器</translation>
    </message>
    <message>
        <source>Network Port</source>
        <translation>网口</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>EtherCAT</source>
        <translation>EtherCAT</translation>
    </message>
</context>
<context>
    <name>ConveyorForm</name>
    <message>
        <source>Conveyor</source>
        <translation>传送带</translation>
    </message>
    <message>
        <source>Conveyor%1</source>
        <translation>传送带%1</translation>
    </message>
</context>
<context>
    <name>ConveyorSettingsForm</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>%1 should bigger than %2</source>
        <translation>%1应大于%2</translation>
    </message>
    <message>
        <source>%1 should between %2 and %3</source>
        <translation>%1应在%2和%3之间</translation>
    </message>
    <message>
        <source>Conveyor Settings</source>
        <translation>传送带设置</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>基础</translation>
    </message>
    <message>
        <source>Pulse calib</source>
        <translation>脉冲标定</translation>
    </message>
    <message>
        <source>Vis calib</source>
        <translation>视觉标定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Encoder(pulse)</source>
        <translation>编码器(脉冲)</translation>
    </message>
    <message>
        <source>Pos(mm)</source>
        <translation>位置(mm)</translation>
    </message>
    <message>
        <source>Speed(mm/s)</source>
        <translation>速度(mm/s)</translation>
    </message>
    <message>
        <source>Is track</source>
        <translation>跟踪中</translation>
    </message>
    <message>
        <source>Is comp</source>
        <translation>补偿中</translation>
    </message>
    <message>
        <source>Is sync move</source>
        <translation>同步运动中</translation>
    </message>
    <message>
        <source>Max comp error(mm)</source>
        <translation>最大补偿误差(mm)</translation>
    </message>
    <message>
        <source>Num in array</source>
        <translation>队列数量</translation>
    </message>
    <message>
        <source>Num of miss</source>
        <translation>丢失数量</translation>
    </message>
    <message>
        <source>Totle find</source>
        <translation>发现总数</translation>
    </message>
    <message>
        <source>Totle miss</source>
        <translation>丢失总数</translation>
    </message>
    <message>
        <source>Total overlap</source>
        <translation>重叠总数</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>队列</translation>
    </message>
    <message>
        <source>P%1(mm)</source>
        <translation>P%1(mm)</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Real</source>
        <translation>实际</translation>
    </message>
    <message>
        <source>Virtual</source>
        <translation>虚拟</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Dic</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>正向</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>反向</translation>
    </message>
    <message>
        <source>CV Speed(pulse/s)</source>
        <translation>传送带速度(脉冲/s)</translation>
    </message>
    <message>
        <source>Start dis(mm)</source>
        <translation>起始距离(mm)</translation>
    </message>
    <message>
        <source>End dis(mm)</source>
        <translation>结束距离(mm)</translation>
    </message>
    <message>
        <source>Time offs(ms)</source>
        <translation>时间偏移(ms)</translation>
    </message>
    <message>
        <source>Minimum Distance(mm)</source>
        <translation>最小间距(mm)</translation>
    </message>
    <message>
        <source>Copy num</source>
        <translation>复制数量</translation>
    </message>
    <message>
        <source>Conveyor User Id</source>
        <translation>传送带用户坐标</translation>
    </message>
    <message>
        <source>Calibration Tool</source>
        <translation>标定工具</translation>
    </message>
    <message>
        <source>DI</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>Trigger target do</source>
        <translation>触发目标DO</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Jump</source>
        <translation>跳转</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>编码器</translation>
    </message>
    <message>
        <source>Pulse Calib res</source>
        <translation>脉冲标定结果</translation>
    </message>
    <message>
        <source>Len per pulse(um/pulse)</source>
        <translation>脉冲当量(um/脉冲)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>1. Point P1 on the conveyor belt (stop state) is placed on the calibration reference stage;
</source>
        <translation>1. 将传送带(停止状态)上的P1点放在标定参考台上；
</translation>
    </message>
    <message>
        <source>2. Record the conveyor belt and robot position when the robot moves to point P1;
</source>
        <translation>2. 机器人移动到P1点后记录传送带和机器人位置；
</translation>
    </message>
    <message>
        <source>3. Operate the conveyor belt to move the marker reference object about 1 meter to reach P2 point and stop;
</source>
        <translation>3. 操作传送带使标记参考物移动约1米到达P2点后停止；
</translation>
    </message>
    <message>
        <source>4. The robot moves to P2 and records the conveyor belt and robot position;
</source>
        <translation>4. 机器人移动到P2点并记录传送带和机器人位置；
</translation>
    </message>
    <message>
        <source>5. &quot;Calculate&quot; button updates the conveyor belt pulse resolution.</source>
        <translation>5. “计算”按钮更新传送带脉冲当量。</translation>
    </message>
    <message>
        <source>Vis encoder</source>
        <translation>视觉侧编码器</translation>
    </message>
    <message>
        <source>Rob encoder</source>
        <translation>机器人侧编码器</translation>
    </message>
    <message>
        <source>ORG(P1)</source>
        <translation>原点(P1)</translation>
    </message>
    <message>
        <source>XX(P2)</source>
        <translation>X方向(P2)</translation>
    </message>
    <message>
        <source>XY(P3)</source>
        <translation>XY平面(P3)</translation>
    </message>
    <message>
        <source>Coord offs</source>
        <translation>坐标偏移</translation>
    </message>
    <message>
        <source>X(mm)</source>
        <translation>X(mm)</translation>
    </message>
    <message>
        <source>Y(mm)</source>
        <translation>Y(mm)</translation>
    </message>
    <message>
        <source>Z(mm)</source>
        <translation>Z(mm)</translation>
    </message>
    <message>
        <source>Rx(deg)</source>
        <translation>Rx(deg)</translation>
    </message>
    <message>
        <source>Ry(deg)</source>
        <translation>Ry(deg)</translation>
    </message>
    <message>
        <source>Rz(deg)</source>
        <translation>Rz(deg)</translation>
    </message>
    <message>
        <source>Conveyor offs pulse</source>
        <translation>传送带偏移脉冲</translation>
    </message>
    <message>
        <source>1. When the visual calibration plate is located directly below the camera, record the encoder value (visual side);
</source>
        <translation>1. 视觉标定板位于相机正下方时，记录编码器值(视觉侧)；
</translation>
    </message>
    <message>
        <source>2. Operate the conveyor belt to make the visual calibration plate within the range accessible by the robot;
</source>
        <translation>2. 操作传送带使视觉标定板进入机器人可达范围；
</translation>
    </message>
    <message>
        <source>3. Record (robot side) encoder value;
</source>
        <translation>3. 记录(机器人侧)编码器值；
</translation>
    </message>
    <message>
        <source>4. The robot teaches the visual calibration plate coordinate system through the 3-point method;
</source>
        <translation>4. 机器人用三点法示教视觉标定板坐标系；
</translation>
    </message>
    <message>
        <source>5. &quot;Calculate&quot;to obtain the deviation of the visual coordinate system with respect to the conveyor belt coordinate system.</source>
        <translation>5. “计算”得到视觉坐标系相对传送带坐标系的偏差。</translation>
    </message>
    <message>
        <source>Conveyor [%1] Settings</source>
        <translation>传送带[%1]设置</translation>
    </message>
    <message>
        <source>cnv len per pulse</source>
        <translation>传送带脉冲当量</translation>
    </message>
    <message>
        <source>cnv track end pos</source>
        <translation>传送带跟踪结束位置</translation>
    </message>
    <message>
        <source>cnv time offset</source>
        <translation>传送带时间偏移</translation>
    </message>
    <message>
        <source>user id</source>
        <translation>用户坐标号</translation>
    </message>
    <message>
        <source>calibration tool id</source>
        <translation>标定工具号</translation>
    </message>
    <message>
        <source>trigger di</source>
        <translation>触发DI</translation>
    </message>
    <message>
        <source>object num</source>
        <translation>目标数量</translation>
    </message>
    <message>
        <source>object length</source>
        <translation>目标间距</translation>
    </message>
    <message>
        <source>Save failed, please retry</source>
        <translation>保存失败，请重试</translation>
    </message>
    <message>
        <source>Reset failed, please retry</source>
        <translation>复位失败，请重试</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The tool configured is different from the current tool. Do you need to update the tool?</source>
        <translation>配置的工具与当前工具不同，是否更新工具？</translation>
    </message>
    <message>
        <source>Failed to get target from the remote server</source>
        <translation>从远程服务器获取目标失败</translation>
    </message>
    <message>
        <source>The target is fetched</source>
        <translation>已获取目标</translation>
    </message>
    <message>
        <source>The encoder is fetched</source>
        <translation>已获取编码器值</translation>
    </message>
    <message>
        <source>Please record first</source>
        <translation>请先记录</translation>
    </message>
    <message>
        <source>Failed to get the current position</source>
        <translation>获取当前位置失败</translation>
    </message>
    <message>
        <source>Failed to read TOOL[%1]</source>
        <translation>读取TOOL[%1]失败</translation>
    </message>
    <message>
        <source>Failed to calculate target by joint</source>
        <translation>由关节计算目标失败</translation>
    </message>
    <message>
        <source>Can&apos;t be same</source>
        <translation>不能相同</translation>
    </message>
    <message>
        <source>Calib failed</source>
        <translation>标定失败</translation>
    </message>
</context>
<context>
    <name>CustomForm</name>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Physical Buttons</source>
        <translation>物理按键</translation>
    </message>
    <message>
        <source>Program Editor</source>
        <translation>程序编辑器</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>DateTimeSetForm</name>
    <message>
        <source>Set Date and Time</source>
        <translation>设置日期和时间</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>Drawing</name>
    <message>
        <source>about 1 m</source>
        <translation>约 1 m</translation>
    </message>
    <message>
        <source>origin</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>from above</source>
        <translation>俯视</translation>
    </message>
    <message>
        <source>flange travel</source>
        <translation>法兰行程</translation>
    </message>
    <message>
        <source>Z3: origin to platform centre, in any direction</source>
        <translation>Z3：原点到平台中心，任意方向</translation>
    </message>
    <message>
        <source>d1 and e1 do not enter the pose</source>
        <translation>d1 和 e1 不参与位姿计算</translation>
    </message>
    <message>
        <source>angle J2/J3</source>
        <translation>J2/J3 夹角</translation>
    </message>
    <message>
        <source>from the front</source>
        <translation>正视</translation>
    </message>
    <message>
        <source>X Length</source>
        <translation>X 长度</translation>
    </message>
    <message>
        <source>Z Length</source>
        <translation>Z 长度</translation>
    </message>
    <message>
        <source>Y Length</source>
        <translation>Y 长度</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Body Direction shown: Z Axis</source>
        <translation>图示主体方向：Z 轴</translation>
    </message>
    <message>
        <source>WidthX</source>
        <translation>宽度X</translation>
    </message>
    <message>
        <source>LengthY</source>
        <translation>长度Y</translation>
    </message>
    <message>
        <source>HeightZ</source>
        <translation>高度Z</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>参考点</translation>
    </message>
    <message>
        <source>Transit</source>
        <translation>过渡点</translation>
    </message>
    <message>
        <source>Pre point</source>
        <translation>接近点</translation>
    </message>
    <message>
        <source>Leave point</source>
        <translation>离开点</translation>
    </message>
    <message>
        <source>Kilvaren teach pendant</source>
        <translation>Kilvaren 示教器</translation>
    </message>
    <message>
        <source>Moving Point X</source>
        <translation>活动点X</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>活动点</translation>
    </message>
    <message>
        <source>Point Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Fixed Point X</source>
        <translation>固定点X</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定点</translation>
    </message>
    <message>
        <source>along tool x</source>
        <translation>沿工具 x 方向</translation>
    </message>
    <message>
        <source>Lean it sideways too</source>
        <translation>也要侧向倾斜</translation>
    </message>
</context>
<context>
    <name>EipForm</name>
    <message>
        <source>EtherNet/IP</source>
        <translation>EtherNet/IP</translation>
    </message>
</context>
<context>
    <name>EipSettingsForm</name>
    <message>
        <source>EtherNet/IP Settings</source>
        <translation>EtherNet/IP设置</translation>
    </message>
    <message>
        <source>Failed to get comm config</source>
        <translation>获取通讯配置失败</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已使能</translation>
    </message>
</context>
<context>
    <name>ErrorInfoDialog</name>
    <message>
        <source>Robot Joint %1</source>
        <translation>机器人关节%1</translation>
    </message>
    <message>
        <source>Ext Joint %1</source>
        <translation>外部轴%1</translation>
    </message>
    <message>
        <source>Base X</source>
        <translation>基座X轴</translation>
    </message>
    <message>
        <source>Base Y</source>
        <translation>基座Y轴</translation>
    </message>
    <message>
        <source>Base Z</source>
        <translation>基座Z轴</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>系统错误</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Clear alarm</source>
        <translation>清除报警</translation>
    </message>
    <message>
        <source>Axit</source>
        <translation>轴</translation>
    </message>
    <message>
        <source>Error code</source>
        <translation>错误码</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>System error:%1</source>
        <translation>系统错误：%1</translation>
    </message>
    <message>
        <source>Info:</source>
        <translation>信息：</translation>
    </message>
    <message>
        <source>Advise:</source>
        <translation>建议：</translation>
    </message>
</context>
<context>
    <name>EtherCATSettingsForm</name>
    <message>
        <source>EtherCAT Settings</source>
        <translation>EtherCAT设置</translation>
    </message>
    <message>
        <source>Shift time</source>
        <translation>偏移时间</translation>
    </message>
    <message>
        <source>us</source>
        <translation>us</translation>
    </message>
    <message>
        <source>Cycle time</source>
        <translation>周期时间</translation>
    </message>
</context>
<context>
    <name>EtherCatForm</name>
    <message>
        <source>EtherCAT (Device count: %1)</source>
        <translation>EtherCAT（设备数：%1）</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>子设备</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>DC Error</source>
        <translation>DC误差</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>厂商</translation>
    </message>
    <message>
        <source>PCODE</source>
        <translation>产品码</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>ExtCoordCalibrateForm</name>
    <message>
        <source>External Axis[%1] Calibration</source>
        <translation>外部轴[%1]标定</translation>
    </message>
    <message>
        <source>P2 and P3 are obtained by P1 rotating at an angle(&gt;30 degrees).If external axis x and the current axis are in series, external axis x must be in zero position when the current axis is calibrated.</source>
        <translation>P2和P3由P1旋转一定角度(&gt;30度)得到。若外部轴x与当前轴串联，标定当前轴时外部轴x必须处于零位。</translation>
    </message>
    <message>
        <source>Calibration failed, please confirm and retry.</source>
        <translation>标定失败，请确认后重试。</translation>
    </message>
</context>
<context>
    <name>ExtCoordsForm</name>
    <message>
        <source>External Axis Coords</source>
        <translation>外部轴坐标系</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Back to Zero</source>
        <translation>回零位</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>标定</translation>
    </message>
</context>
<context>
    <name>ExternalAxisForm</name>
    <message>
        <source>External Axis</source>
        <translation>外部轴</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Dof</source>
        <translation>自由度</translation>
    </message>
    <message>
        <source>External Axis Mounted on TOOL0</source>
        <translation>TOOL0上安装的外部轴</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Calib Ext Axes</source>
        <translation>标定外部轴</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>External Axis %1</source>
        <translation>外部轴%1</translation>
    </message>
    <message>
        <source>Wrong acc time for the external axis, the correct value range is 1~1000ms</source>
        <translation>外部轴加速时间错误，正确范围为1~1000ms</translation>
    </message>
    <message>
        <source>The external axis mounted on TOOL0 must be 0 because there&apos;s no external axis</source>
        <translation>没有外部轴，TOOL0上安装的外部轴必须为0</translation>
    </message>
    <message>
        <source>The external axis mounted on TOOL0 must be in range 0~%1</source>
        <translation>TOOL0上安装的外部轴必须在0~%1范围内</translation>
    </message>
</context>
<context>
    <name>FactoryResetForm</name>
    <message>
        <source>Factory Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Program Files</source>
        <translation>程序文件</translation>
    </message>
    <message>
        <source>App Data</source>
        <translation>应用数据</translation>
    </message>
    <message>
        <source>Global Variables</source>
        <translation>全局变量</translation>
    </message>
    <message>
        <source>I/O Data</source>
        <translation>I/O数据</translation>
    </message>
    <message>
        <source>Robot Data(excluding arm configuration)</source>
        <translation>机器人数据(不含本体配置)</translation>
    </message>
    <message>
        <source>Log Information</source>
        <translation>日志信息</translation>
    </message>
    <message>
        <source>Clear the following data</source>
        <translation>清除以下数据</translation>
    </message>
    <message>
        <source>All of the above data will be deleted! It is recommended to backup all data to USB flash drive first.</source>
        <translation>以上数据将全部被删除！建议先将所有数据备份到U盘。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Please disable the robot, then retry</source>
        <translation>请先关闭机器人使能，然后重试</translation>
    </message>
    <message>
        <source>Please select at least one type of data</source>
        <translation>请至少选择一种数据</translation>
    </message>
    <message>
        <source>Confirm to clear the selected data?</source>
        <translation>确认清除所选数据吗？</translation>
    </message>
</context>
<context>
    <name>FactoryResetJob</name>
    <message>
        <source>Factory Reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Factory settings have been restored,
click OK to restart the system</source>
        <translation>已恢复出厂设置，
点击确定重启系统</translation>
    </message>
    <message>
        <source>Factory reset failed,
please see the log window for details</source>
        <translation>恢复出厂设置失败，
详情请查看日志窗口</translation>
    </message>
    <message>
        <source>Prepare...</source>
        <translation>准备中...</translation>
    </message>
    <message>
        <source>Deleting program files...</source>
        <translation>正在删除程序文件...</translation>
    </message>
    <message>
        <source>Failed to delete program files</source>
        <translation>删除程序文件失败</translation>
    </message>
    <message>
        <source>Resetting app data...</source>
        <translation>正在重置应用数据...</translation>
    </message>
    <message>
        <source>Failed to reset app data</source>
        <translation>重置应用数据失败</translation>
    </message>
    <message>
        <source>Resetting global variables...</source>
        <translation>正在重置全局变量...</translation>
    </message>
    <message>
        <source>Failed to reset global variables</source>
        <translation>重置全局变量失败</translation>
    </message>
    <message>
        <source>Failed to reset the memo data of the global variables</source>
        <translation>重置全局变量的注释数据失败</translation>
    </message>
    <message>
        <source>Resetting I/O data...</source>
        <translation>正在重置I/O数据...</translation>
    </message>
    <message>
        <source>Failed to reset I/O-related memo data</source>
        <translation>重置I/O注释数据失败</translation>
    </message>
    <message>
        <source>Resetting robot data...</source>
        <translation>正在重置机器人数据...</translation>
    </message>
    <message>
        <source>Failed to reset robot data</source>
        <translation>重置机器人数据失败</translation>
    </message>
    <message>
        <source>Failed to reset robot-related memo data</source>
        <translation>重置机器人注释数据失败</translation>
    </message>
    <message>
        <source>Resetting log data...</source>
        <translation>正在重置日志数据...</translation>
    </message>
    <message>
        <source>Failed to reset log data</source>
        <translation>重置日志数据失败</translation>
    </message>
</context>
<context>
    <name>FileTransfer</name>
    <message>
        <source>Invalid folder or filename</source>
        <translation>文件夹或文件名无效</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>Failed to copy file to controller</source>
        <translation>无法将文件复制到控制器</translation>
    </message>
    <message>
        <source>Failed to obtain file from controller</source>
        <translation>无法从控制器获取文件</translation>
    </message>
    <message>
        <source>File writing is incomplete</source>
        <translation>文件写入不完整</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>无法创建目录：%1</translation>
    </message>
    <message>
        <source>Failed to open new file</source>
        <translation>无法创建新文件</translation>
    </message>
    <message>
        <source>Failed to allocate memory</source>
        <translation>内存分配失败</translation>
    </message>
</context>
<context>
    <name>FolderPage</name>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Please disable the robot, then retry</source>
        <translation>请先关闭机器人使能，然后重试</translation>
    </message>
</context>
<context>
    <name>FrameForm</name>
    <message>
        <source>Frame</source>
        <translation>坐标系</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsForm</name>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>System Update</source>
        <translation>系统升级</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Instruction Language</source>
        <translation>指令语言</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>日期和时间</translation>
    </message>
</context>
<context>
    <name>InertiaCalcForm</name>
    <message>
        <source>Calculate Intertia</source>
        <translation>计算惯量</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>长方体</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>圆柱体</translation>
    </message>
    <message>
        <source>X Length(mm)</source>
        <translation>X长度(mm)</translation>
    </message>
    <message>
        <source>Y Length(mm)</source>
        <translation>Y长度(mm)</translation>
    </message>
    <message>
        <source>Z Length(mm)</source>
        <translation>Z长度(mm)</translation>
    </message>
    <message>
        <source>Radius(mm)</source>
        <translation>半径(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>高度(mm)</translation>
    </message>
    <message>
        <source>Body Direction</source>
        <translation>轴线方向</translation>
    </message>
    <message>
        <source>X Axis</source>
        <translation>X轴</translation>
    </message>
    <message>
        <source>Y Axis</source>
        <translation>Y轴</translation>
    </message>
    <message>
        <source>Z Axis</source>
        <translation>Z轴</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
</context>
<context>
    <name>InstLangSelectForm</name>
    <message>
        <source>Choose Instruction Language</source>
        <translation>选择指令语言</translation>
    </message>
</context>
<context>
    <name>Instruction</name>
    <message>
        <source>Group DI</source>
        <translation>组输入</translation>
    </message>
    <message>
        <source>Group DO</source>
        <translation>组输出</translation>
    </message>
    <message>
        <source>User coordinate</source>
        <translation>用户坐标</translation>
    </message>
    <message>
        <source>Tool coordinate</source>
        <translation>工具坐标</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>负载</translation>
    </message>
    <message>
        <source>Point %1</source>
        <translation>点%1</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>字符串%1</translation>
    </message>
    <message>
        <source>Data %1</source>
        <translation>数据%1</translation>
    </message>
    <message>
        <source>Asynchronous execution</source>
        <translation>立即执行</translation>
    </message>
    <message>
        <source>Store the value of the input or output</source>
        <translation>保存输入或输出的值</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Task Type</source>
        <translation>任务类型</translation>
    </message>
    <message>
        <source>String 1</source>
        <translation>字符串1</translation>
    </message>
    <message>
        <source>String 2</source>
        <translation>字符串2</translation>
    </message>
    <message>
        <source>Data 1</source>
        <translation>数据1</translation>
    </message>
    <message>
        <source>Data Alignment</source>
        <translation>字节顺序</translation>
    </message>
    <message>
        <source>Socket id</source>
        <translation>套接字编号</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Port number</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Time(ms)</source>
        <translation>时间(ms)</translation>
    </message>
    <message>
        <source>Read the value of digital input or output</source>
        <translation>读取数字量输入或输出的值</translation>
    </message>
    <message>
        <source>Digital input or output</source>
        <translation>数字量输入或输出</translation>
    </message>
    <message>
        <source>Output ON or OFF to digital signal</source>
        <translation>向数字信号输出ON或OFF</translation>
    </message>
    <message>
        <source>Output value</source>
        <translation>输出值</translation>
    </message>
    <message>
        <source>Read the value of analog input or output</source>
        <translation>读取模拟量输入或输出的值</translation>
    </message>
    <message>
        <source>Analog input or output</source>
        <translation>模拟量输入或输出</translation>
    </message>
    <message>
        <source>Output voltage value to analog output port</source>
        <translation>向模拟量输出端口输出电压值</translation>
    </message>
    <message>
        <source>Analog Output</source>
        <translation>模拟量输出</translation>
    </message>
    <message>
        <source>Output value(0~10000)</source>
        <translation>输出值(0~10000)</translation>
    </message>
    <message>
        <source>Wait for the signal to match the specified status</source>
        <translation>等待信号达到指定状态</translation>
    </message>
    <message>
        <source>Output a pulse to the digital signal (first output ON, wait for a period of time and then output OFF).
ASYNC indicates that this instruction is executed without waiting for the robot movement to finish.
NWAIT indicates that the next instruction will be executed without waiting for the current instruction to complete</source>
        <translation>向数字信号输出一个脉冲（先输出ON，等待一段时间后输出OFF）。
ASYNC表示不等待机器人运动结束即执行本指令。
NWAIT表示不等待本指令完成即执行下一条指令</translation>
    </message>
    <message>
        <source>Jump to the specified label</source>
        <translation>跳转到指定标签</translation>
    </message>
    <message>
        <source>Label or anchor point, jump destination</source>
        <translation>标签，即跳转的目标</translation>
    </message>
    <message>
        <source>Call a sub program</source>
        <translation>调用子程序</translation>
    </message>
    <message>
        <source>Job</source>
        <translation>子程序</translation>
    </message>
    <message>
        <source>Abort the current program and return to the caller program</source>
        <translation>结束当前程序并返回调用它的程序</translation>
    </message>
    <message>
        <source>Conditional Judgment, if</source>
        <translation>条件判断：如果</translation>
    </message>
    <message>
        <source>Conditional Judgment, else if</source>
        <translation>条件判断：否则如果</translation>
    </message>
    <message>
        <source>Conditional judgment, else</source>
        <translation>条件判断：否则</translation>
    </message>
    <message>
        <source>Loop run from first value to final value</source>
        <translation>从初值循环到终值</translation>
    </message>
    <message>
        <source>Loop run when conditions are met</source>
        <translation>条件满足时循环执行</translation>
    </message>
    <message>
        <source>Repeat multiple times</source>
        <translation>重复执行多次</translation>
    </message>
    <message>
        <source>Statement block ending, used in conjunction with IF/FOR/WHILE/REPEAT etc</source>
        <translation>语句块结束，与IF/FOR/WHILE/REPEAT等配合使用</translation>
    </message>
    <message>
        <source>Assignment statement</source>
        <translation>赋值语句</translation>
    </message>
    <message>
        <source>Assign Point 2 to Point 1</source>
        <translation>将点2赋给点1</translation>
    </message>
    <message>
        <source>Data 1 is added by data 2, the result is stored in data 1</source>
        <translation>数据1加数据2，结果存入数据1</translation>
    </message>
    <message>
        <source>Data 1 is subtracted by data 2, the result is stored in data 1</source>
        <translation>数据1减数据2，结果存入数据1</translation>
    </message>
    <message>
        <source>Data 1 is multiplied by data 2, the result is stored in data 1</source>
        <translation>数据1乘以数据2，结果存入数据1</translation>
    </message>
    <message>
        <source>Data 1 is divided by data 2, the result is stored in data 1</source>
        <translation>数据1除以数据2，结果存入数据1</translation>
    </message>
    <message>
        <source>Data 1 is divided by data 2, the remainder is stored in data 1</source>
        <translation>数据1除以数据2，余数存入数据1</translation>
    </message>
    <message>
        <source>Data 1 is added by 1, and the result is stored in data 1</source>
        <translation>数据1加1，结果存入数据1</translation>
    </message>
    <message>
        <source>Data 1 is subtracted by 1, the result is stored in data 1</source>
        <translation>数据1减1，结果存入数据1</translation>
    </message>
    <message>
        <source>Take sine calculation of data 2, and the result is stored in data 1</source>
        <translation>求数据2的正弦，结果存入数据1</translation>
    </message>
    <message>
        <source>Take cosine calculation of data 2, and the result is stored in data 1</source>
        <translation>求数据2的余弦，结果存入数据1</translation>
    </message>
    <message>
        <source>Take tangent calculation of data 2, and the result is stored in data 1</source>
        <translation>求数据2的正切，结果存入数据1</translation>
    </message>
    <message>
        <source>Take arc sine calculation of data 2, and the result is stored in data 1</source>
        <translation>求数据2的反正弦，结果存入数据1</translation>
    </message>
    <message>
        <source>Take arc cosine calculation of data 2, and the result is stored in data 1</source>
        <translation>求数据2的反余弦，结果存入数据1</translation>
    </message>
    <message>
        <source>Take arc tangent calculation of data 2, and the result is stored in data 1</source>
        <translation>求数据2的反正切，结果存入数据1</translation>
    </message>
    <message>
        <source>Take arc tangent2 calculation &quot;ATAN(y/x)&quot; of data y and data x, and the result is stored in data 1</source>
        <translation>由数据y和数据x求反正切“ATAN(y/x)”，结果存入数据1</translation>
    </message>
    <message>
        <source>Data 2: y</source>
        <translation>数据2：y</translation>
    </message>
    <message>
        <source>Data 3: x</source>
        <translation>数据3：x</translation>
    </message>
    <message>
        <source>Take square root calculation of data 2, and the result is stored in data 1</source>
        <translation>求数据2的平方根，结果存入数据1</translation>
    </message>
    <message>
        <source>Calculate the user coordinate system by three points, and the result is stored in data 1, using OXY by default</source>
        <translation>由三个点计算用户坐标系，结果存入数据1，默认使用OXY方式</translation>
    </message>
    <message>
        <source>User coordinate system</source>
        <translation>用户坐标系</translation>
    </message>
    <message>
        <source>Point 3</source>
        <translation>点3</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Calculate the center of the circle by three points, and the result is stored in data 1</source>
        <translation>由三个点计算圆心，结果存入数据1</translation>
    </message>
    <message>
        <source>Convert two registers to other data types, such as floating point, 32-bit integer, or 32-bit unsigned integer. LE represents Little-endian mode, BE represents Big-endian mode, LEBS represents Little-endian and byte swap, BEBS represents Big-endian and byte swap</source>
        <translation>将两个寄存器转换为浮点数、32位整数或32位无符号整数。LE为小端，BE为大端，LEBS为小端并交换字节，BEBS为大端并交换字节</translation>
    </message>
    <message>
        <source>Result Data</source>
        <translation>结果数据</translation>
    </message>
    <message>
        <source>Start Register</source>
        <translation>起始寄存器</translation>
    </message>
    <message>
        <source>Data Type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Convert a floating point into two registers. LE represents Little-endian mode, BE represents Big-endian mode, LEBS represents Little-endian and byte swap, BEBS represents Big-endian and byte swap</source>
        <translation>将浮点数转换到两个寄存器。LE为小端，BE为大端，LEBS为小端并交换字节，BEBS为大端并交换字节</translation>
    </message>
    <message>
        <source>Destination Register</source>
        <translation>目标寄存器</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>小数</translation>
    </message>
    <message>
        <source>Take the matrix product at data 2 and data 3, and the result is stored in data 1</source>
        <translation>求数据2与数据3的矩阵乘积，结果存入数据1</translation>
    </message>
    <message>
        <source>Take the inverse matrix at data 2, and the result is stored in data 1</source>
        <translation>求数据2的逆矩阵，结果存入数据1</translation>
    </message>
    <message>
        <source>Wait for a specified time</source>
        <translation>等待指定的时间</translation>
    </message>
    <message>
        <source>Timing instruction, you can view the timer values on the variables page</source>
        <translation>计时指令，可在变量页面查看计时值</translation>
    </message>
    <message>
        <source>Pause a task. MAIN indicates a foreground task, ALL indicates a complete pause, BACK indicates a background task</source>
        <translation>暂停任务。MAIN为前台任务，ALL为全部任务，BACK为后台任务</translation>
    </message>
    <message>
        <source>Resume task execution. MAIN indicates a foreground task, ALL indicates a complete pause, BACK indicates a background task</source>
        <translation>继续运行任务。MAIN为前台任务，ALL为全部任务，BACK为后台任务</translation>
    </message>
    <message>
        <source>Stop the program and close the program file</source>
        <translation>停止程序并关闭程序文件</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Print the input string information, which can be viewed in the output window at the bottom of TPU</source>
        <translation>打印信息，可在示教器底部的输出窗口查看</translation>
    </message>
    <message>
        <source>Print the current system time, in seconds</source>
        <translation>打印当前系统时间，单位为秒</translation>
    </message>
    <message>
        <source>Get the current robot point, where the robot information is cartisian position. Note: This instruction waits for the robot movement to end before executing it</source>
        <translation>获取机器人当前点位（笛卡尔位置）。注意：本指令等待机器人运动结束后才执行</translation>
    </message>
    <message>
        <source>Get the current robot point, where the robot information is joint angle. Note: This instruction waits for the robot movement to end before executing it</source>
        <translation>获取机器人当前点位（关节角度）。注意：本指令等待机器人运动结束后才执行</translation>
    </message>
    <message>
        <source>Gets the number of seconds from system startup to the current time, in seconds</source>
        <translation>获取从系统启动到现在的秒数</translation>
    </message>
    <message>
        <source>Save the global data to the hard disk, data will not be lost when power goes down</source>
        <translation>将全局数据保存到硬盘，断电后数据不会丢失</translation>
    </message>
    <message>
        <source>Assign String 2 to String 1</source>
        <translation>将字符串2赋给字符串1</translation>
    </message>
    <message>
        <source>Compare string 2 with string 3, and the result is stored in data 1. The result 0 indicates that two strings are equal and non-0 indicates unequal</source>
        <translation>比较字符串2与字符串3，结果存入数据1。0表示相等，非0表示不相等</translation>
    </message>
    <message>
        <source>String 3</source>
        <translation>字符串3</translation>
    </message>
    <message>
        <source>Maximum number of characters to compare</source>
        <translation>最多比较的字符数</translation>
    </message>
    <message>
        <source>Connect strings 1 and 2 (numbers are automatically converted to strings) and store the result in string 1</source>
        <translation>连接字符串1和2（数字自动转换为字符串），结果存入字符串1</translation>
    </message>
    <message>
        <source>Retrieve a substring from STR. The substring starts at a specified character position and continues to the end of the string or contains a specified number of characters</source>
        <translation>从STR中取出子字符串：从指定位置开始，到字符串末尾或指定的字符数为止</translation>
    </message>
    <message>
        <source>Start pos</source>
        <translation>起始位置</translation>
    </message>
    <message>
        <source>Sub Length</source>
        <translation>子串长度</translation>
    </message>
    <message>
        <source>Split the string into multiple strings by separator and return the string with the specified serial number</source>
        <translation>按分隔符分割字符串，返回指定序号的一段</translation>
    </message>
    <message>
        <source>Split char</source>
        <translation>分隔符</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Get string length</source>
        <translation>获取字符串长度</translation>
    </message>
    <message>
        <source>Convert a string to an integer or float</source>
        <translation>将字符串转换为整数或浮点数</translation>
    </message>
    <message>
        <source>Data 1 and data 2 are bitwise AND, and the result is stored in data 1</source>
        <translation>数据1与数据2按位与，结果存入数据1</translation>
    </message>
    <message>
        <source>Data 1 and data 2 are bitwise OR, and the result is stored in data 1</source>
        <translation>数据1与数据2按位或，结果存入数据1</translation>
    </message>
    <message>
        <source>Data 2 is reversed bit by bit and the result is stored in data 1</source>
        <translation>数据2按位取反，结果存入数据1</translation>
    </message>
    <message>
        <source>Data 1 and data 2 are bitwise XOR, and the result is stored in data 1</source>
        <translation>数据1与数据2按位异或，结果存入数据1</translation>
    </message>
    <message>
        <source>Obtain the specified bit of data 1 and store the result in data 1. It&apos;s going to be 0 or 1</source>
        <translation>取数据1的指定位，结果（0或1）存入数据1</translation>
    </message>
    <message>
        <source>Set the specified bit of data 1 to 0, and the result is stored in data 1</source>
        <translation>将数据1的指定位置0，结果存入数据1</translation>
    </message>
    <message>
        <source>Set the specified bit of data 1 to 1, and the result is stored in data 1</source>
        <translation>将数据1的指定位置1，结果存入数据1</translation>
    </message>
    <message>
        <source>Data 1 is shifted to the left by the specified number of bits, and the result is stored in data 1</source>
        <translation>数据1左移指定的位数，结果存入数据1</translation>
    </message>
    <message>
        <source>Data 1 is shifted to the right by the specified number of bits, and the result is stored in data 1</source>
        <translation>数据1右移指定的位数，结果存入数据1</translation>
    </message>
    <message>
        <source>Create a server-side socket, and Data 1 returns the socket id</source>
        <translation>创建服务端套接字，数据1返回套接字编号</translation>
    </message>
    <message>
        <source>Accept the remote client connection and Data 2 saves the new socket id. This interface can only be used in cases where the local is the server side</source>
        <translation>接受远程客户端的连接，数据2保存新的套接字编号。仅用于本机作为服务端的情况</translation>
    </message>
    <message>
        <source>Client socket id</source>
        <translation>客户端套接字编号</translation>
    </message>
    <message>
        <source>Connect to a remote server. Data 1 saves socket id. This interface can only be used in cases where the controller is the client side</source>
        <translation>连接远程服务端，数据1保存套接字编号。仅用于控制器作为客户端的情况</translation>
    </message>
    <message>
        <source>Close the socket</source>
        <translation>关闭套接字</translation>
    </message>
    <message>
        <source>Send data to a connected socket</source>
        <translation>向已连接的套接字发送数据</translation>
    </message>
    <message>
        <source>Receive data from a connected socket</source>
        <translation>从已连接的套接字接收数据</translation>
    </message>
    <message>
        <source>Query the status of a connected socket</source>
        <translation>查询已连接套接字的状态</translation>
    </message>
    <message>
        <source>Open a serial port with a specified serial number. You can configure parameters in Settings/Connection/Serial Port</source>
        <translation>打开指定序号的串口。参数可在 设置/连接/串口 中配置</translation>
    </message>
    <message>
        <source>Close a serial port</source>
        <translation>关闭串口</translation>
    </message>
    <message>
        <source>Send data to a serial port</source>
        <translation>向串口发送数据</translation>
    </message>
    <message>
        <source>Receive data from a serial port</source>
        <translation>从串口接收数据</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>点位</translation>
    </message>
    <message>
        <source>Speed(%)</source>
        <translation>速度(%)</translation>
    </message>
    <message>
        <source>Zone(%)</source>
        <translation>轨迹融合(%)</translation>
    </message>
    <message>
        <source>Acceleration(%)</source>
        <translation>加速度(%)</translation>
    </message>
    <message>
        <source>External coord</source>
        <translation>外轴协同</translation>
    </message>
    <message>
        <source>Time after the start point(ms)</source>
        <translation>开始延迟时间(ms)</translation>
    </message>
    <message>
        <source>Time to the end point(ms)</source>
        <translation>结束提前时间(ms)</translation>
    </message>
    <message>
        <source>Distance from the start point(mm)</source>
        <translation>开始延迟距离(mm)</translation>
    </message>
    <message>
        <source>Distance to the end point(mm)</source>
        <translation>结束提前距离(mm)</translation>
    </message>
    <message>
        <source>Tool Offset</source>
        <translation>工具偏移</translation>
    </message>
    <message>
        <source>User Offset</source>
        <translation>用户偏移</translation>
    </message>
    <message>
        <source>Speed(mm/s)</source>
        <translation>速度(mm/s)</translation>
    </message>
    <message>
        <source>Zone(mm)</source>
        <translation>轨迹融合(mm)</translation>
    </message>
    <message>
        <source>Rotation speed(deg/s)</source>
        <translation>旋转速度(deg/s)</translation>
    </message>
    <message>
        <source>X-axis pan distance(mm)</source>
        <translation>X轴平移距离(mm)</translation>
    </message>
    <message>
        <source>Y-axis pan distance(mm)</source>
        <translation>Y轴平移距离(mm)</translation>
    </message>
    <message>
        <source>Z-axis pan distance(mm)</source>
        <translation>Z轴平移距离(mm)</translation>
    </message>
    <message>
        <source>Rotating angle around the X-axis(deg)</source>
        <translation>绕X轴旋转角度(deg)</translation>
    </message>
    <message>
        <source>Rotating angle around the Y-axis(deg)</source>
        <translation>绕Y轴旋转角度(deg)</translation>
    </message>
    <message>
        <source>Rotating angle around the Z-axis(deg)</source>
        <translation>绕Z轴旋转角度(deg)</translation>
    </message>
    <message>
        <source>J%1 Torque Limit(%)</source>
        <translation>J%1扭矩限值(%)</translation>
    </message>
    <message>
        <source>Conveyor tracking number</source>
        <translation>传送带跟踪编号</translation>
    </message>
    <message>
        <source>Conveyor teach position(mm)</source>
        <translation>传送带示教位置(mm)</translation>
    </message>
    <message>
        <source>Tracking target</source>
        <translation>跟踪目标</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>附加信息</translation>
    </message>
    <message>
        <source>Reach the target joints by joint motion</source>
        <translation>以关节运动到达目标关节位置</translation>
    </message>
    <message>
        <source>Reach the target point by joint motion</source>
        <translation>以关节运动到达目标点</translation>
    </message>
    <message>
        <source>Reach the target point by straight-line motion</source>
        <translation>以直线运动到达目标点</translation>
    </message>
    <message>
        <source>Reach the target point by arc motion</source>
        <translation>以圆弧运动到达目标点</translation>
    </message>
    <message>
        <source>Curvature changed</source>
        <translation>曲率变化</translation>
    </message>
    <message>
        <source>Reach the target point by curve motion</source>
        <translation>以曲线运动到达目标点</translation>
    </message>
    <message>
        <source>Incremental motion relative to current position</source>
        <translation>相对当前位置的增量运动</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Reach the target point through an arch-shaped path</source>
        <translation>沿拱门形路径到达目标点</translation>
    </message>
    <message>
        <source>Z-value of the arch top(mm)</source>
        <translation>拱门最高点Z值(mm)</translation>
    </message>
    <message>
        <source>Wait for the motion to stop</source>
        <translation>等待运动停止</translation>
    </message>
    <message>
        <source>Set payload</source>
        <translation>设置负载</translation>
    </message>
    <message>
        <source>Set mechanical unit</source>
        <translation>设置运动单元</translation>
    </message>
    <message>
        <source>Set the acceleration ratio</source>
        <translation>设置加速度比例</translation>
    </message>
    <message>
        <source>Start shifting</source>
        <translation>开始平移</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>坐标系</translation>
    </message>
    <message>
        <source>The position is fixed during rotation</source>
        <translation>旋转时位置不变</translation>
    </message>
    <message>
        <source>Stop shifting</source>
        <translation>停止平移</translation>
    </message>
    <message>
        <source>Calculate the offset from two points</source>
        <translation>由两个点计算偏移</translation>
    </message>
    <message>
        <source>Start or stop the collision supervision</source>
        <translation>开启或关闭碰撞监测</translation>
    </message>
    <message>
        <source>Start or Stop</source>
        <translation>开启或关闭</translation>
    </message>
    <message>
        <source>Threshold multiplier(%)</source>
        <translation>阈值倍率(%)</translation>
    </message>
    <message>
        <source>Set the global speed ratio</source>
        <translation>设置全局速度比</translation>
    </message>
    <message>
        <source>Speed Ratio(1-100)</source>
        <translation>速度比(1-100)</translation>
    </message>
    <message>
        <source>Set the torque limit for each joint as a percentage of the rated torque, with 0 indicating removal of the limit and 300 indicating a limit of three times the rated torque</source>
        <translation>按额定扭矩的百分比设置各关节的扭矩限值，0表示取消限制，300表示额定扭矩的三倍</translation>
    </message>
    <message>
        <source>Specify the tool coordinate used for subsequent motion instructions. A parameter of 0 indicates that the mandatory designation is cancelled</source>
        <translation>指定后续运动指令使用的工具坐标，参数为0表示取消强制指定</translation>
    </message>
    <message>
        <source>Tool coordinate system</source>
        <translation>工具坐标系</translation>
    </message>
    <message>
        <source>Specify the user coordinate used for subsequent motion instructions. A parameter of 0 indicates that the mandatory designation is cancelled</source>
        <translation>指定后续运动指令使用的用户坐标，参数为0表示取消强制指定</translation>
    </message>
    <message>
        <source>Load the record file into memory</source>
        <translation>将记录文件加载到内存</translation>
    </message>
    <message>
        <source>Playing back the record file, the robot performs the action sequence in the record file</source>
        <translation>回放记录文件，机器人执行其中的动作序列</translation>
    </message>
    <message>
        <source>Start conveyor tracking</source>
        <translation>开始传送带跟踪</translation>
    </message>
    <message>
        <source>Stop conveyor tracking</source>
        <translation>停止传送带跟踪</translation>
    </message>
    <message>
        <source>Clear the current conveyor tracking queue information</source>
        <translation>清除当前传送带的跟踪队列</translation>
    </message>
    <message>
        <source>Reach a tracking synchronization point by straight-line motion</source>
        <translation>以直线运动到达跟踪同步点</translation>
    </message>
    <message>
        <source>Reach a tracking synchronization point by arc motion</source>
        <translation>以圆弧运动到达跟踪同步点</translation>
    </message>
    <message>
        <source>Get point information and additional information for the current activity target</source>
        <translation>获取当前活动目标的点位和附加信息</translation>
    </message>
    <message>
        <source>Trigger the camera to take a picture and record the encoder pulse count of the specified conveyor, and subsequent SYADDTGT instructions will use the number of pulses recorded here</source>
        <translation>触发相机拍照并记录指定传送带的编码器脉冲数，供后续的SYADDTGT指令使用</translation>
    </message>
    <message>
        <source>Add a tracking target to the tracking target queue of the specified conveyor</source>
        <translation>向指定传送带的跟踪队列添加一个目标</translation>
    </message>
    <message>
        <source>Get the target number in the tracking target queue of the specified conveyor</source>
        <translation>获取指定传送带跟踪队列中的目标数</translation>
    </message>
    <message>
        <source>Vision technics number</source>
        <translation>视觉工艺号</translation>
    </message>
    <message>
        <source>Palletizing number</source>
        <translation>码垛编号</translation>
    </message>
    <message>
        <source>Layer number</source>
        <translation>层号</translation>
    </message>
    <message>
        <source>Position in the layer</source>
        <translation>层内序号</translation>
    </message>
    <message>
        <source>Stack index</source>
        <translation>垛序号</translation>
    </message>
    <message>
        <source>Welddata Number</source>
        <translation>焊接数据编号</translation>
    </message>
    <message>
        <source>Welding Current</source>
        <translation>焊接电流</translation>
    </message>
    <message>
        <source>Welding Voltage</source>
        <translation>焊接电压</translation>
    </message>
    <message>
        <source>Gradient Range</source>
        <translation>渐变距离</translation>
    </message>
    <message>
        <source>Gap Length</source>
        <translation>空走距离</translation>
    </message>
    <message>
        <source>Search Config Number</source>
        <translation>寻位配置编号</translation>
    </message>
    <message>
        <source>Search Data</source>
        <translation>寻位数据</translation>
    </message>
    <message>
        <source>Start vision system</source>
        <translation>开启视觉系统</translation>
    </message>
    <message>
        <source>Stop vision system</source>
        <translation>关闭视觉系统</translation>
    </message>
    <message>
        <source>Trigger the vision system to take a picture</source>
        <translation>触发视觉系统拍照</translation>
    </message>
    <message>
        <source>Wait until receive target</source>
        <translation>等待直到收到目标</translation>
    </message>
    <message>
        <source>Get result number if received</source>
        <translation>获取已收到的结果编号</translation>
    </message>
    <message>
        <source>Send commands to the vision system</source>
        <translation>向视觉系统发送命令</translation>
    </message>
    <message>
        <source>Get the number of results from the vision system</source>
        <translation>获取视觉系统的结果个数</translation>
    </message>
    <message>
        <source>Get a parameter from the vision system</source>
        <translation>从视觉系统获取一个参数</translation>
    </message>
    <message>
        <source>Clear location information saved by vision system</source>
        <translation>清除视觉系统保存的位置信息</translation>
    </message>
    <message>
        <source>Reset pallet index to 1</source>
        <translation>将码垛序号重置为1</translation>
    </message>
    <message>
        <source>Set the current layer number in the pallet</source>
        <translation>设置码垛的当前层号</translation>
    </message>
    <message>
        <source>Get the current layer number in the pallet</source>
        <translation>获取码垛的当前层号</translation>
    </message>
    <message>
        <source>Get the current stack in the pallet</source>
        <translation>获取码垛的当前序号</translation>
    </message>
    <message>
        <source>Set the current stack in the pallet</source>
        <translation>设置码垛的当前序号</translation>
    </message>
    <message>
        <source>Get the current points in the pallet</source>
        <translation>获取码垛的当前点位</translation>
    </message>
    <message>
        <source>Safe Point</source>
        <translation>过渡点</translation>
    </message>
    <message>
        <source>Approach point</source>
        <translation>接近点</translation>
    </message>
    <message>
        <source>Catch point</source>
        <translation>抓放点</translation>
    </message>
    <message>
        <source>Retreat point</source>
        <translation>离开点</translation>
    </message>
    <message>
        <source>Finish one stack</source>
        <translation>完成一次码放</translation>
    </message>
    <message>
        <source>Check if the index is out of range</source>
        <translation>检查序号是否超出范围</translation>
    </message>
    <message>
        <source>To store ending flag</source>
        <translation>保存结束标志</translation>
    </message>
    <message>
        <source>Optimize the orientation of P2(the transition point) according to P1(the start point) and P3(the end point)</source>
        <translation>根据P1（起点）和P3（终点）优化P2（过渡点）的姿态</translation>
    </message>
    <message>
        <source>Start picking</source>
        <translation>开始取料</translation>
    </message>
    <message>
        <source>Pick a work object</source>
        <translation>抓取工件</translation>
    </message>
    <message>
        <source>Stop picking</source>
        <translation>结束取料</translation>
    </message>
    <message>
        <source>Start placing</source>
        <translation>开始放料</translation>
    </message>
    <message>
        <source>Place a work object</source>
        <translation>放置工件</translation>
    </message>
    <message>
        <source>Stop placing</source>
        <translation>结束放料</translation>
    </message>
    <message>
        <source>Inform the press to stamp</source>
        <translation>通知冲床冲压</translation>
    </message>
    <message>
        <source>Arc welding start instruction, so that the robot begins to perform arc welding</source>
        <translation>引弧指令，机器人开始弧焊</translation>
    </message>
    <message>
        <source>Arc welding end instruction, makes the robot finish arc welding</source>
        <translation>收弧指令，机器人结束弧焊</translation>
    </message>
    <message>
        <source>Change welding current and voltage during welding</source>
        <translation>在焊接过程中改变电流和电压</translation>
    </message>
    <message>
        <source>Change welding job number during welding</source>
        <translation>在焊接过程中改变作业号</translation>
    </message>
    <message>
        <source>Start weave welding</source>
        <translation>开始摆焊</translation>
    </message>
    <message>
        <source>Weavedata Number</source>
        <translation>摆弧数据编号</translation>
    </message>
    <message>
        <source>Stop weave welding</source>
        <translation>结束摆焊</translation>
    </message>
    <message>
        <source>Gradually change the welding current and voltage during welding, The interval of gradually changing conditions is set according to the distance from the moving start point, Without this setting, the entire interval of the move command is the interval of the gradient condition</source>
        <translation>在焊接过程中渐变电流和电压。渐变区间按距运动起点的距离设定；未设定时为整条运动指令</translation>
    </message>
    <message>
        <source>Gradually change the welding current and voltage during welding, The interval of gradually changing conditions is set according to the distance from the moving target, Without this setting, the entire interval of the move command is the interval of the gradient condition</source>
        <translation>在焊接过程中渐变电流和电压。渐变区间按距运动终点的距离设定；未设定时为整条运动指令</translation>
    </message>
    <message>
        <source>Spot welding, welding at the current position with specified milliseconds</source>
        <translation>点焊：在当前位置焊接指定的毫秒数</translation>
    </message>
    <message>
        <source>Start equal spacing spot welding</source>
        <translation>开始等间距点焊</translation>
    </message>
    <message>
        <source>Stop equal spacing spot welding</source>
        <translation>结束等间距点焊</translation>
    </message>
    <message>
        <source>Start segment welding</source>
        <translation>开始段焊</translation>
    </message>
    <message>
        <source>Segment Length</source>
        <translation>焊接距离</translation>
    </message>
    <message>
        <source>Welding Speed(mm/s)</source>
        <translation>焊接速度(mm/s)</translation>
    </message>
    <message>
        <source>Stop segment welding</source>
        <translation>结束段焊</translation>
    </message>
    <message>
        <source>Open laser seam tracker</source>
        <translation>打开激光焊缝跟踪器</translation>
    </message>
    <message>
        <source>Close laser seam tracker</source>
        <translation>关闭激光焊缝跟踪器</translation>
    </message>
    <message>
        <source>Search the target point with the laser scanner</source>
        <translation>用激光扫描仪搜索目标点</translation>
    </message>
    <message>
        <source>Start sensor tracking</source>
        <translation>开始传感器跟踪</translation>
    </message>
    <message>
        <source>Stop sensor tracking</source>
        <translation>结束传感器跟踪</translation>
    </message>
    <message>
        <source>Search start instruction</source>
        <translation>寻位开始指令</translation>
    </message>
    <message>
        <source>Search Tool</source>
        <translation>寻位工具</translation>
    </message>
    <message>
        <source>Search end instruction</source>
        <translation>寻位结束指令</translation>
    </message>
    <message>
        <source>Search the target point by straight-line motion</source>
        <translation>以直线运动搜索目标点</translation>
    </message>
    <message>
        <source>Search Direction</source>
        <translation>寻位方向</translation>
    </message>
    <message>
        <source>Calculate the 1D offset and start the offset</source>
        <translation>计算1D偏移并开始偏移</translation>
    </message>
    <message>
        <source>Calculate the 2D offset and start the offset</source>
        <translation>计算2D偏移并开始偏移</translation>
    </message>
    <message>
        <source>Calculate the 3D offset and start the offset</source>
        <translation>计算3D偏移并开始偏移</translation>
    </message>
    <message>
        <source>Calculate the 2D1R offset and start the offset</source>
        <translation>计算2D1R偏移并开始偏移</translation>
    </message>
    <message>
        <source>Calculate the 3D3R offset and start the offset</source>
        <translation>计算3D3R偏移并开始偏移</translation>
    </message>
    <message>
        <source>Calculate the circle offset and start the offset</source>
        <translation>计算圆环偏移并开始偏移</translation>
    </message>
    <message>
        <source>Calculate the offset from 2 points and start the offset</source>
        <translation>由2个点计算偏移并开始偏移</translation>
    </message>
    <message>
        <source>Calculate the offset from 6 points and start the offset</source>
        <translation>由6个点计算偏移并开始偏移</translation>
    </message>
    <message>
        <source>Get the offset data after OFFSETX instruction</source>
        <translation>获取OFFSETX指令之后的偏移数据</translation>
    </message>
    <message>
        <source>Stop the offset</source>
        <translation>结束偏移</translation>
    </message>
    <message>
        <source>Turn on or off auxiliary printing information for search and offset</source>
        <translation>打开或关闭寻位与偏移的辅助打印信息</translation>
    </message>
    <message>
        <source>No Wait</source>
        <translation>不等待</translation>
    </message>
    <message>
        <source>Lock Velocity</source>
        <translation>固定速度</translation>
    </message>
    <message>
        <source>Point 1</source>
        <translation>点1</translation>
    </message>
    <message>
        <source>Point 2</source>
        <translation>点2</translation>
    </message>
    <message>
        <source>Digital Output</source>
        <translation>数字量输出</translation>
    </message>
    <message>
        <source>Return value</source>
        <translation>返回值</translation>
    </message>
    <message>
        <source>If</source>
        <translation>如果</translation>
    </message>
    <message>
        <source>String</source>
        <translation>字符串</translation>
    </message>
    <message>
        <source>Serial port number</source>
        <translation>串口序号</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>直到</translation>
    </message>
    <message>
        <source>File number</source>
        <translation>文件编号</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>机器人</translation>
    </message>
    <message>
        <source>External axes</source>
        <translation>外轴</translation>
    </message>
    <message>
        <source>Base axes</source>
        <translation>基座轴</translation>
    </message>
    <message>
        <source>Job number</source>
        <translation>作业号</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>No record</source>
        <translation>不记录</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
</context>
<context>
    <name>InstructionForm</name>
    <message>
        <source>Illegal Instruction %1</source>
        <translation>非法指令 %1</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>表达式</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Failed to get conveyor tracking info.</source>
        <translation>获取传送带跟踪信息失败。</translation>
    </message>
    <message>
        <source>CTP is updated.</source>
        <translation>CTP已更新。</translation>
    </message>
    <message>
        <source>A line can have at most %1 parameters</source>
        <translation>一行最多只能有%1个参数</translation>
    </message>
</context>
<context>
    <name>InterfereAxisForm</name>
    <message>
        <source>Minimum value(mm)</source>
        <translation>最小值(mm)</translation>
    </message>
    <message>
        <source>Minimum value(deg)</source>
        <translation>最小值(deg)</translation>
    </message>
    <message>
        <source>Maximum value(mm)</source>
        <translation>最大值(mm)</translation>
    </message>
    <message>
        <source>Maximum value(deg)</source>
        <translation>最大值(deg)</translation>
    </message>
    <message>
        <source>Teach Min Value</source>
        <translation>示教最小值</translation>
    </message>
    <message>
        <source>Teach Max Value</source>
        <translation>示教最大值</translation>
    </message>
    <message>
        <source>Robot Axis [%1]</source>
        <translation>机器人轴[%1]</translation>
    </message>
    <message>
        <source>External Axis [%1]</source>
        <translation>外部轴[%1]</translation>
    </message>
    <message>
        <source>Base Axis [%1]</source>
        <translation>基座轴[%1]</translation>
    </message>
</context>
<context>
    <name>InterfereAxisesForm</name>
    <message>
        <source>Axis Interfere Zone</source>
        <translation>轴干涉区</translation>
    </message>
    <message>
        <source>Ext J%1</source>
        <translation>外部J%1</translation>
    </message>
    <message>
        <source>Base X</source>
        <translation>基座X轴</translation>
    </message>
    <message>
        <source>Base Y</source>
        <translation>基座Y轴</translation>
    </message>
    <message>
        <source>Base Z</source>
        <translation>基座Z轴</translation>
    </message>
</context>
<context>
    <name>InterfereCubeForm</name>
    <message>
        <source>Point 1</source>
        <translation>点1</translation>
    </message>
    <message>
        <source>Point 2</source>
        <translation>点2</translation>
    </message>
    <message>
        <source>Failed to get current frame.</source>
        <translation>获取当前坐标系失败。</translation>
    </message>
    <message>
        <source>Select a point to teach</source>
        <translation>请选择要示教的点</translation>
    </message>
    <message>
        <source>Select a point to goto</source>
        <translation>请选择要运动到的点</translation>
    </message>
</context>
<context>
    <name>InterfereCubesForm</name>
    <message>
        <source>Cube Interfere Zone</source>
        <translation>立方体干涉区</translation>
    </message>
    <message>
        <source>Cube%1</source>
        <translation>立方体%1</translation>
    </message>
</context>
<context>
    <name>InterfereForm</name>
    <message>
        <source>Interfere Zone</source>
        <translation>干涉区</translation>
    </message>
    <message>
        <source>Cube Zone</source>
        <translation>立方体干涉区</translation>
    </message>
    <message>
        <source>Axis Zone</source>
        <translation>轴干涉区</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>通用设置</translation>
    </message>
</context>
<context>
    <name>InterfereSettingsForm</name>
    <message>
        <source>Interfere Settings</source>
        <translation>干涉区设置</translation>
    </message>
    <message>
        <source>Signal Mode</source>
        <translation>信号模式</translation>
    </message>
    <message>
        <source>Output ON when in the zone</source>
        <translation>在区域内时输出ON</translation>
    </message>
    <message>
        <source>Output OFF when in the zone</source>
        <translation>在区域内时输出OFF</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Interfere settings set successfully</source>
        <translation>干涉区设置成功</translation>
    </message>
    <message>
        <source>Failed to set interfere settings</source>
        <translation>干涉区设置失败</translation>
    </message>
</context>
<context>
    <name>IoBoardEditForm</name>
    <message>
        <source>I/O Deivce Edit</source>
        <translation>I/O设备编辑</translation>
    </message>
    <message>
        <source>Failed to get IO config</source>
        <translation>获取IO配置失败</translation>
    </message>
    <message>
        <source>Failed to set IO config</source>
        <translation>设置IO配置失败</translation>
    </message>
    <message>
        <source>Comm Type</source>
        <translation>通讯类型</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Slave Id</source>
        <translation>从站号</translation>
    </message>
    <message>
        <source>Scan Rate(ms)</source>
        <translation>扫描周期(ms)</translation>
    </message>
    <message>
        <source>DI Count</source>
        <translation>DI数量</translation>
    </message>
    <message>
        <source>DI Addr</source>
        <translation>DI地址</translation>
    </message>
    <message>
        <source>DO Count</source>
        <translation>DO数量</translation>
    </message>
    <message>
        <source>DO Addr</source>
        <translation>DO地址</translation>
    </message>
    <message>
        <source>AI Count</source>
        <translation>AI数量</translation>
    </message>
    <message>
        <source>AI Addr</source>
        <translation>AI地址</translation>
    </message>
    <message>
        <source>AO Count</source>
        <translation>AO数量</translation>
    </message>
    <message>
        <source>AO Addr</source>
        <translation>AO地址</translation>
    </message>
    <message>
        <source>16 digital signals corresponds to a register;Each analog signal corresponds to a register.</source>
        <translation>16个数字信号对应一个寄存器；每个模拟信号对应一个寄存器。</translation>
    </message>
    <message>
        <source>All values must be greater than or equal to 0</source>
        <translation>所有值必须大于或等于0</translation>
    </message>
    <message>
        <source>DI configuration exceeded the register number limit</source>
        <translation>DI配置超出寄存器数量限制</translation>
    </message>
    <message>
        <source>DO configuration exceeded the register number limit</source>
        <translation>DO配置超出寄存器数量限制</translation>
    </message>
    <message>
        <source>AI configuration exceeded the register number limit</source>
        <translation>AI配置超出寄存器数量限制</translation>
    </message>
    <message>
        <source>AO configuration exceeded the register number limit</source>
        <translation>AO配置超出寄存器数量限制</translation>
    </message>
</context>
<context>
    <name>IoCache</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>EtherCAT</source>
        <translation>EtherCAT</translation>
    </message>
    <message>
        <source>Registers</source>
        <translation>寄存器</translation>
    </message>
    <message>
        <source>MODBUS TCP Master</source>
        <translation>MODBUS TCP 主站</translation>
    </message>
    <message>
        <source>MODBUS RTU Master</source>
        <translation>MODBUS RTU 主站</translation>
    </message>
</context>
<context>
    <name>IoForm</name>
    <message>
        <source>TPU ESTOP(0:EStop, 1:Non-EStop)</source>
        <translation>示教器急停(0:急停, 1:非急停)</translation>
    </message>
    <message>
        <source>TPU ENABLE(0:Not Enabled, 0-&gt;1:Enabled)</source>
        <translation>示教器使能(0:未使能, 0-&gt;1:使能)</translation>
    </message>
    <message>
        <source>AUTO MODE(0:Manual, 1:Auto)</source>
        <translation>自动模式(0:手动, 1:自动)</translation>
    </message>
    <message>
        <source>CAB ESTOP(0:EStop, 1:Non-EStop)</source>
        <translation>控制柜急停(0:急停, 1:非急停)</translation>
    </message>
    <message>
        <source>AUTO STOP(0:Auto Stop, 1:Non-Auto Stop)</source>
        <translation>自动停止(0:自动停止, 1:非自动停止)</translation>
    </message>
    <message>
        <source>EXT ESTOP(0:EStop, 1:Non-EStop)</source>
        <translation>外部急停(0:急停, 1:非急停)</translation>
    </message>
    <message>
        <source>Remote Mode(0:Not Remote, 1:Remote)</source>
        <translation>远程模式(0:非远程, 1:远程)</translation>
    </message>
    <message>
        <source>AUTO STOP 2(0:Auto Stop, 1:Non-Auto Stop)</source>
        <translation>自动停止2(0:自动停止, 1:非自动停止)</translation>
    </message>
    <message>
        <source>SYSTEM READY(0:Not Ready, 1:Ready)</source>
        <translation>系统就绪(0:未就绪, 1:就绪)</translation>
    </message>
    <message>
        <source>MOTOR BRAKE(0:Brake, 1:Release)</source>
        <translation>电机抱闸(0:抱闸, 1:松开)</translation>
    </message>
    <message>
        <source>SYS ENABLED(0:Not Enabled, 1:Enabled))</source>
        <translation>系统使能(0:未使能, 1:使能)</translation>
    </message>
    <message>
        <source>SYS ALARM(0:No Alarm, 1:Alarm)</source>
        <translation>系统报警(0:无报警, 1:报警)</translation>
    </message>
    <message>
        <source>PROG RUN(0:Not Running, 1:Running)</source>
        <translation>程序运行(0:未运行, 1:运行)</translation>
    </message>
    <message>
        <source>PROG OPEN(0:Not Open, 1:Open)</source>
        <translation>程序打开(0:未打开, 1:打开)</translation>
    </message>
    <message>
        <source>Servo STO</source>
        <translation>伺服STO</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>无</translation>
    </message>
    <message>
        <source>DI</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Please select a row first</source>
        <translation>请先选择一行</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>The program is running and modifying parameters is not allowed</source>
        <translation>程序正在运行，不允许修改参数</translation>
    </message>
    <message>
        <source>Operation failed.</source>
        <translation>操作失败。</translation>
    </message>
</context>
<context>
    <name>IoSettingsForm</name>
    <message>
        <source>TPU ESTOP1</source>
        <translation>示教器急停1</translation>
    </message>
    <message>
        <source>TPU ENABLE1</source>
        <translation>示教器使能1</translation>
    </message>
    <message>
        <source>AUTO MODE1</source>
        <translation>自动模式1</translation>
    </message>
    <message>
        <source>CAB ESTOP1</source>
        <translation>控制柜急停1</translation>
    </message>
    <message>
        <source>AUTO STOP1</source>
        <translation>自动停止1</translation>
    </message>
    <message>
        <source>EXT ESTOP1</source>
        <translation>外部急停1</translation>
    </message>
    <message>
        <source>Remote Mode</source>
        <translation>远程模式</translation>
    </message>
    <message>
        <source>AUTO STOP2</source>
        <translation>自动停止2</translation>
    </message>
    <message>
        <source>SYSTEM READY</source>
        <translation>系统就绪</translation>
    </message>
    <message>
        <source>MOTOR BRAKE</source>
        <translation>电机抱闸</translation>
    </message>
    <message>
        <source>SYS ENABLE</source>
        <translation>系统使能</translation>
    </message>
    <message>
        <source>SYS ALARM</source>
        <translation>系统报警</translation>
    </message>
    <message>
        <source>PROG RUN</source>
        <translation>程序运行</translation>
    </message>
    <message>
        <source>PROG OPEN</source>
        <translation>程序打开</translation>
    </message>
    <message>
        <source>Servo STO1</source>
        <translation>伺服STO1</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>无</translation>
    </message>
    <message>
        <source>I/O Settings</source>
        <translation>I/O设置</translation>
    </message>
    <message>
        <source>Failed to get io settings</source>
        <translation>获取IO设置失败</translation>
    </message>
    <message>
        <source>Failed to set io settings</source>
        <translation>设置IO失败</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>System I/O Reuses User I/O</source>
        <translation>系统I/O复用用户I/O</translation>
    </message>
    <message>
        <source>Retain DO</source>
        <translation>保持DO</translation>
    </message>
    <message>
        <source>System I/O</source>
        <translation>系统I/O</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>I/O Boards</source>
        <translation>I/O板</translation>
    </message>
    <message>
        <source>Encoder Filter Level</source>
        <translation>编码器滤波等级</translation>
    </message>
    <message>
        <source>Encoder %1</source>
        <translation>编码器%1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Confirm to clear the selected io board?</source>
        <translation>确认清除所选IO板？</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Comm Type</source>
        <translation>通讯类型</translation>
    </message>
    <message>
        <source>DI</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>DO</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>AO</source>
        <translation>AO</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>User IO Pin</source>
        <translation>用户IO引脚</translation>
    </message>
</context>
<context>
    <name>IoSplitForm</name>
    <message>
        <source>I/O</source>
        <translation>I/O</translation>
    </message>
    <message>
        <source>DI</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>DO</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>AO</source>
        <translation>AO</translation>
    </message>
    <message>
        <source>Encoder Input</source>
        <translation>编码器输入</translation>
    </message>
    <message>
        <source>System DI</source>
        <translation>系统DI</translation>
    </message>
    <message>
        <source>System DO</source>
        <translation>系统DO</translation>
    </message>
</context>
<context>
    <name>IocommWidgets</name>
    <message>
        <source>Please select a row first</source>
        <translation>请先选择一行</translation>
    </message>
</context>
<context>
    <name>JobEditForm</name>
    <message>
        <source>Job[%1] Edit</source>
        <translation>作业[%1]编辑</translation>
    </message>
    <message>
        <source>Save job config successfully</source>
        <translation>作业配置保存成功</translation>
    </message>
    <message>
        <source>Failed to save job config</source>
        <translation>作业配置保存失败</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已使能</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Input Signal</source>
        <translation>输入信号</translation>
    </message>
    <message>
        <source>Output Signal</source>
        <translation>输出信号</translation>
    </message>
    <message>
        <source>Extra Job Enabled</source>
        <translation>额外作业使能</translation>
    </message>
    <message>
        <source>Extra Job</source>
        <translation>额外作业</translation>
    </message>
    <message>
        <source>Job Count Per Extra</source>
        <translation>每次额外作业的作业数</translation>
    </message>
    <message>
        <source>Program name is empty</source>
        <translation>程序名为空</translation>
    </message>
    <message>
        <source>Input signal must be greater than 0</source>
        <translation>输入信号必须大于0</translation>
    </message>
    <message>
        <source>Extra job is empty</source>
        <translation>额外作业为空</translation>
    </message>
    <message>
        <source>Job count per the extra job must be greater than 0</source>
        <translation>每次额外作业的作业数必须大于0</translation>
    </message>
</context>
<context>
    <name>JogProxy</name>
    <message>
        <source>The program is running</source>
        <translation>程序正在运行</translation>
    </message>
    <message>
        <source>The servo is not powered on</source>
        <translation>伺服未上电</translation>
    </message>
    <message>
        <source>The system in Auto mode</source>
        <translation>系统处于自动模式</translation>
    </message>
    <message>
        <source>The system in Remote mode</source>
        <translation>系统处于远程模式</translation>
    </message>
    <message>
        <source>Failed to get motion ready</source>
        <translation>运动准备失败</translation>
    </message>
    <message>
        <source>Failed to move joint, please confirm and try again</source>
        <translation>关节运动失败，请确认后重试</translation>
    </message>
    <message>
        <source>Please confirm that the controller is in manual and script engine is stopped</source>
        <translation>请确认控制器处于手动模式且程序已停止</translation>
    </message>
    <message>
        <source>Failed to move point, please confirm and try again</source>
        <translation>运动到点失败，请确认后重试</translation>
    </message>
    <message>
        <source>This operation cannot be performed because %1</source>
        <translation>无法执行此操作：%1</translation>
    </message>
    <message>
        <source>This operation cannot be performed because the program is running</source>
        <translation>程序正在运行，无法执行此操作</translation>
    </message>
    <message>
        <source>Script engine is not in paused state. Confirm it and try again</source>
        <translation>程序未处于暂停状态，请确认后重试</translation>
    </message>
    <message>
        <source>The current pointer and cursor are different.
Are you sure to jump to line %1 to continue to step</source>
        <translation>程序指针与光标位置不同。
是否跳转到第%1行继续单步运行？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Failed to step forwards</source>
        <translation>单步前进失败</translation>
    </message>
    <message>
        <source>Failed to step backwards</source>
        <translation>单步后退失败</translation>
    </message>
    <message>
        <source>Joint Coordinate</source>
        <translation>关节坐标系</translation>
    </message>
    <message>
        <source>Cart Coordinate</source>
        <translation>直角坐标系</translation>
    </message>
    <message>
        <source>User Coordinate</source>
        <translation>用户坐标系</translation>
    </message>
    <message>
        <source>Tool Coordinate</source>
        <translation>工具坐标系</translation>
    </message>
    <message>
        <source>0.01inc</source>
        <translation>0.01增量</translation>
    </message>
    <message>
        <source>0.1inc</source>
        <translation>0.1增量</translation>
    </message>
    <message>
        <source>1inc</source>
        <translation>1增量</translation>
    </message>
    <message>
        <source>Set active user failed</source>
        <translation>激活用户坐标系失败</translation>
    </message>
    <message>
        <source>Set active tool failed</source>
        <translation>激活工具失败</translation>
    </message>
    <message>
        <source>Set active load failed</source>
        <translation>激活负载失败</translation>
    </message>
    <message>
        <source>Set velocity ratio failed</source>
        <translation>设置速度倍率失败</translation>
    </message>
    <message>
        <source>Please switch the system to manual mode first</source>
        <translation>请先将系统切换到手动模式</translation>
    </message>
    <message>
        <source>Failed to switch to drag &amp; go mode</source>
        <translation>切换拖动示教模式失败</translation>
    </message>
</context>
<context>
    <name>JoggingForm</name>
    <message>
        <source>Jogging</source>
        <translation>点动</translation>
    </message>
    <message>
        <source>Drag &amp;&amp; Go</source>
        <translation>拖动示教</translation>
    </message>
    <message>
        <source>Clear Error</source>
        <translation>清除错误</translation>
    </message>
    <message>
        <source>Goto Zero</source>
        <translation>回零位</translation>
    </message>
    <message>
        <source>Auto Enable</source>
        <translation>自动使能</translation>
    </message>
    <message>
        <source>Prog Mode</source>
        <translation>运行模式</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Jogging Settings</source>
        <translation>点动设置</translation>
    </message>
    <message>
        <source>Mechanical Unit</source>
        <translation>机械单元</translation>
    </message>
    <message>
        <source>Coordinate System</source>
        <translation>坐标系</translation>
    </message>
    <message>
        <source>Axis Coordination</source>
        <translation>协同轴</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>负载</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>机器人</translation>
    </message>
    <message>
        <source>External Axis</source>
        <translation>外部轴</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>基座</translation>
    </message>
    <message>
        <source>Guard</source>
        <translation>安全开关</translation>
    </message>
    <message>
        <source>Resolve Collision</source>
        <translation>解除碰撞</translation>
    </message>
    <message>
        <source>Unmount Udisk</source>
        <translation>卸载U盘</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>回原点</translation>
    </message>
    <message>
        <source>Range Finder</source>
        <translation>测距</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>Remove Joint Limits</source>
        <translation>解除关节限位</translation>
    </message>
    <message>
        <source>Set Joint Limits</source>
        <translation>启用关节限位</translation>
    </message>
    <message>
        <source>Confirm to reboot the system?</source>
        <translation>确定要重启系统吗？</translation>
    </message>
    <message>
        <source>Robot goto zero</source>
        <translation>机器人回零位</translation>
    </message>
    <message>
        <source>External axes goto zero</source>
        <translation>外部轴回零位</translation>
    </message>
    <message>
        <source>Base axes goto zero</source>
        <translation>基座轴回零位</translation>
    </message>
    <message>
        <source>All axes goto zero</source>
        <translation>所有轴回零位</translation>
    </message>
    <message>
        <source>Select a home point</source>
        <translation>选择原点</translation>
    </message>
    <message>
        <source>Robot goes home</source>
        <translation>机器人回原点</translation>
    </message>
    <message>
        <source>External axes go home</source>
        <translation>外部轴回原点</translation>
    </message>
    <message>
        <source>Base axes go home</source>
        <translation>基座轴回原点</translation>
    </message>
    <message>
        <source>All axes go home</source>
        <translation>所有轴回原点</translation>
    </message>
    <message>
        <source>Failed to set joint limits</source>
        <translation>启用关节限位失败</translation>
    </message>
    <message>
        <source>Confirm to remove joint limits?</source>
        <translation>确定要解除关节限位吗？</translation>
    </message>
    <message>
        <source>Failed to remove joint limits</source>
        <translation>解除关节限位失败</translation>
    </message>
    <message>
        <source>U disk doesn&apos;t exist</source>
        <translation>U盘不存在</translation>
    </message>
    <message>
        <source>Failed to umount</source>
        <translation>卸载失败</translation>
    </message>
    <message>
        <source>Failed to remove /mnt/udisk</source>
        <translation>无法删除 /mnt/udisk</translation>
    </message>
    <message>
        <source>U disk unmounted successfully</source>
        <translation>U盘已卸载</translation>
    </message>
    <message>
        <source>Failed to unmount u disk, please try again</source>
        <translation>卸载U盘失败，请重试</translation>
    </message>
</context>
<context>
    <name>JointOriginForm</name>
    <message>
        <source>Zero</source>
        <translation>零位</translation>
    </message>
    <message>
        <source>Mark Pos(deg|mm)</source>
        <translation>标记位置(deg|mm)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Set Zero</source>
        <translation>设置零位</translation>
    </message>
    <message>
        <source>Clr Multi-Lap</source>
        <translation>清除多圈</translation>
    </message>
    <message>
        <source>Set Enc Values</source>
        <translation>设置编码器值</translation>
    </message>
    <message>
        <source>Find Zero</source>
        <translation>寻找零位</translation>
    </message>
    <message>
        <source>Please select one axis at least</source>
        <translation>请至少选择一个轴</translation>
    </message>
    <message>
        <source>Set Joint Zero</source>
        <translation>设置关节零位</translation>
    </message>
    <message>
        <source>Confirm to set zero?</source>
        <translation>确定设置零位？</translation>
    </message>
    <message>
        <source>Failed to get zero</source>
        <translation>获取零位失败</translation>
    </message>
    <message>
        <source>Failed to get encoder value by joint value</source>
        <translation>由关节值计算编码器值失败</translation>
    </message>
    <message>
        <source>Set zero successfully</source>
        <translation>零位设置成功</translation>
    </message>
    <message>
        <source>Failed to set zero</source>
        <translation>设置零位失败</translation>
    </message>
    <message>
        <source>Confirm to find zero?</source>
        <translation>确定寻找零位？</translation>
    </message>
    <message>
        <source>Failed to find zero</source>
        <translation>寻找零位失败</translation>
    </message>
    <message>
        <source>Find zero successfully</source>
        <translation>寻找零位成功</translation>
    </message>
    <message>
        <source>Clear Multi-Lap Value</source>
        <translation>清除多圈值</translation>
    </message>
    <message>
        <source>Confirm to clear multi-lap value?</source>
        <translation>确定清除多圈值？</translation>
    </message>
    <message>
        <source>Failed to clear multi-lap value</source>
        <translation>清除多圈值失败</translation>
    </message>
    <message>
        <source>Clear multi-lap value successfully</source>
        <translation>多圈值已清除</translation>
    </message>
</context>
<context>
    <name>KeyButton</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>E-STOP</source>
        <translation>急停</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>远程</translation>
    </message>
    <message>
        <source>Enabling switch</source>
        <translation>使能开关</translation>
    </message>
    <message>
        <source>Servo</source>
        <translation>伺服</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>机器人</translation>
    </message>
    <message>
        <source>Ext axis</source>
        <translation>外部轴</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>零位</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>单步</translation>
    </message>
    <message>
        <source>Fwd/Bwd</source>
        <translation>前进/后退</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Coord</source>
        <translation>坐标系</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>点动</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Speed −</source>
        <translation>速度 −</translation>
    </message>
    <message>
        <source>Speed +</source>
        <translation>速度 +</translation>
    </message>
    <message>
        <source>Wheel −</source>
        <translation>手轮 −</translation>
    </message>
    <message>
        <source>Wheel +</source>
        <translation>手轮 +</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>按键面板</translation>
    </message>
</context>
<context>
    <name>Kit</name>
    <message>
        <source>This operation cannot be performed because the system is not in manual mode or is not authorized</source>
        <translation>系统未处于手动模式或权限不足，无法执行此操作</translation>
    </message>
</context>
<context>
    <name>LanguageSelectForm</name>
    <message>
        <source>Choose Language</source>
        <translation>选择语言</translation>
    </message>
    <message>
        <source>Failed to set the controller language</source>
        <translation>设置控制器语言失败</translation>
    </message>
    <message>
        <source>Please reboot the system to update language display</source>
        <translation>请重启系统以更新显示语言</translation>
    </message>
</context>
<context>
    <name>LasWelderForm</name>
    <message>
        <source>Laser Welder</source>
        <translation>激光焊机</translation>
    </message>
    <message>
        <source>Welder Name</source>
        <translation>焊机名称</translation>
    </message>
    <message>
        <source>Welding Type</source>
        <translation>焊接类型</translation>
    </message>
    <message>
        <source>LASER</source>
        <translation>激光</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>一元化</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>分别</translation>
    </message>
    <message>
        <source>Job Mode</source>
        <translation>作业模式</translation>
    </message>
    <message>
        <source>Comm Type</source>
        <translation>通讯类型</translation>
    </message>
    <message>
        <source>IO</source>
        <translation>IO</translation>
    </message>
    <message>
        <source>Ethernet to CAN</source>
        <translation>以太网转CAN</translation>
    </message>
    <message>
        <source>CAN</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>MODBUS TCP</source>
        <translation>MODBUS TCP</translation>
    </message>
    <message>
        <source>MODBUS RTU</source>
        <translation>MODBUS RTU</translation>
    </message>
    <message>
        <source>MEGMEET CAN</source>
        <translation>麦格米特 CAN</translation>
    </message>
    <message>
        <source>AOTAI CAN</source>
        <translation>奥太 CAN</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>EINUO</source>
        <translation>EINUO</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Slave Id</source>
        <translation>从站号</translation>
    </message>
    <message>
        <source>Timeout(ms)</source>
        <translation>超时(ms)</translation>
    </message>
    <message>
        <source>Ignite Max Time(ms)</source>
        <translation>起弧最长时间(ms)</translation>
    </message>
    <message>
        <source>Ignite Check Time(ms)</source>
        <translation>起弧检测时间(ms)</translation>
    </message>
    <message>
        <source>Extinguish Check Time(ms)</source>
        <translation>断弧检测时间(ms)</translation>
    </message>
    <message>
        <source>Please select a valid serial port</source>
        <translation>请选择有效的串口</translation>
    </message>
    <message>
        <source>Invalid serial port, please configure it in Settings/Connection/Serial Port</source>
        <translation>串口无效，请在 设置/连接/串口 中配置</translation>
    </message>
</context>
<context>
    <name>LasWelderParamsForm</name>
    <message>
        <source>Laser Welder Parameters</source>
        <translation>激光焊机参数</translation>
    </message>
    <message>
        <source>Addr</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>RW</source>
        <translation>读写</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>R</source>
        <translation>读</translation>
    </message>
    <message>
        <source>W</source>
        <translation>写</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>The program is running and modifying parameters is not allowed</source>
        <translation>程序运行中，不允许修改参数</translation>
    </message>
</context>
<context>
    <name>LasWeldingForm</name>
    <message>
        <source>Laser Welding</source>
        <translation>激光焊</translation>
    </message>
    <message>
        <source>Laser Power(W)</source>
        <translation>激光功率(W)</translation>
    </message>
    <message>
        <source>Wirefeed Speed(mm/s))</source>
        <translation>送丝速度(mm/s)</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Weld Data</source>
        <translation>焊接数据</translation>
    </message>
    <message>
        <source>Weave Data</source>
        <translation>摆焊数据</translation>
    </message>
    <message>
        <source>Welder</source>
        <translation>焊机</translation>
    </message>
    <message>
        <source>Welding I/O</source>
        <translation>焊接I/O</translation>
    </message>
    <message>
        <source>Welding System</source>
        <translation>焊接系统</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>LOAD[%1]</source>
        <translation>LOAD[%1]</translation>
    </message>
    <message>
        <source>Mass(kg)</source>
        <translation>质量(kg)</translation>
    </message>
    <message>
        <source>Mass center X(mm)</source>
        <translation>质心X(mm)</translation>
    </message>
    <message>
        <source>Mass center Y(mm)</source>
        <translation>质心Y(mm)</translation>
    </message>
    <message>
        <source>Mass center Z(mm)</source>
        <translation>质心Z(mm)</translation>
    </message>
    <message>
        <source>Inertia XX(kg.mm&lt;sup&gt;2&lt;/sup&gt;)</source>
        <translation>惯量XX(kg.mm&lt;sup&gt;2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Inertia YY(kg.mm&lt;sup&gt;2&lt;/sup&gt;)</source>
        <translation>惯量YY(kg.mm&lt;sup&gt;2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Inertia ZZ(kg.mm&lt;sup&gt;2&lt;/sup&gt;)</source>
        <translation>惯量ZZ(kg.mm&lt;sup&gt;2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Calc Inertia</source>
        <translation>计算惯量</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Failed to modify the LOAD[%1]</source>
        <translation>修改LOAD[%1]失败</translation>
    </message>
</context>
<context>
    <name>LoadsForm</name>
    <message>
        <source>Loads</source>
        <translation>负载</translation>
    </message>
    <message>
        <source>Mass(kg)</source>
        <translation>质量(kg)</translation>
    </message>
    <message>
        <source>The program is running and modifying parameters is not allowed.</source>
        <translation>程序正在运行，不允许修改参数。</translation>
    </message>
</context>
<context>
    <name>LocalSettings</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
</context>
<context>
    <name>LogForm</name>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>ModbusForm</name>
    <message>
        <source>MODBUS</source>
        <translation>MODBUS</translation>
    </message>
    <message>
        <source>Socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Cycle Time(ms)</source>
        <translation>周期(ms)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>ModbusSettingsForm</name>
    <message>
        <source>Modbus Settings</source>
        <translation>Modbus设置</translation>
    </message>
    <message>
        <source>Failed to get comm config</source>
        <translation>获取通讯配置失败</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已使能</translation>
    </message>
    <message>
        <source>Start Register</source>
        <translation>起始寄存器</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>MODBUS TCP/IP</source>
        <translation>MODBUS TCP/IP</translation>
    </message>
    <message>
        <source>MODBUS RTU</source>
        <translation>MODBUS RTU</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>串口</translation>
    </message>
</context>
<context>
    <name>MonitorForm</name>
    <message>
        <source>Monitor</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Speed &amp; Torque</source>
        <translation>速度与转矩</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>机器人</translation>
    </message>
    <message>
        <source>External Axis</source>
        <translation>外部轴</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>基座</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Task Diag</source>
        <translation>任务诊断</translation>
    </message>
    <message>
        <source>ECAT Diag</source>
        <translation>ECAT诊断</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>The robot has no axes</source>
        <translation>机器人没有轴</translation>
    </message>
    <message>
        <source>There are no external axes</source>
        <translation>没有外部轴</translation>
    </message>
    <message>
        <source>No base axis is enabled</source>
        <translation>没有启用的基座轴</translation>
    </message>
</context>
<context>
    <name>MotionConfigForm</name>
    <message>
        <source>Motion Config</source>
        <translation>运动配置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Enable delay time(ms)</source>
        <translation>使能延时(ms)</translation>
    </message>
    <message>
        <source>Disable delay time(ms)</source>
        <translation>去使能延时(ms)</translation>
    </message>
    <message>
        <source>Servo delay time(ms)</source>
        <translation>伺服延时(ms)</translation>
    </message>
    <message>
        <source>Filter level</source>
        <translation>滤波等级</translation>
    </message>
    <message>
        <source>Cycle optimization factor</source>
        <translation>节拍优化系数</translation>
    </message>
    <message>
        <source>Move dec time ratio</source>
        <translation>运动减速时间比</translation>
    </message>
    <message>
        <source>Supervision</source>
        <translation>监测</translation>
    </message>
    <message>
        <source>Col Sup Enabled in Jogging</source>
        <translation>点动时碰撞监测使能</translation>
    </message>
    <message>
        <source>Col Sup Enabled in Prog</source>
        <translation>程序中碰撞监测使能</translation>
    </message>
    <message>
        <source>Pos error valve(deg)</source>
        <translation>位置误差阈值(deg)</translation>
    </message>
    <message>
        <source>Vel error valve(deg/s)</source>
        <translation>速度误差阈值(deg/s)</translation>
    </message>
    <message>
        <source>Torque error valve(%)</source>
        <translation>转矩误差阈值(%)</translation>
    </message>
    <message>
        <source>Manual vel limits</source>
        <translation>手动速度限值</translation>
    </message>
    <message>
        <source>Max revolute joint vel(deg/s)</source>
        <translation>旋转关节最大速度(deg/s)</translation>
    </message>
    <message>
        <source>Max prismatic joint vel(mm/s)</source>
        <translation>直线关节最大速度(mm/s)</translation>
    </message>
    <message>
        <source>Cart rot vel(deg/s)</source>
        <translation>笛卡尔旋转速度(deg/s)</translation>
    </message>
    <message>
        <source>Linear vel(mm/s)</source>
        <translation>线速度(mm/s)</translation>
    </message>
    <message>
        <source>Jog acc time max(ms)</source>
        <translation>点动最大加速时间(ms)</translation>
    </message>
    <message>
        <source>Virtual DI</source>
        <translation>虚拟DI</translation>
    </message>
    <message>
        <source>Virtual mode</source>
        <translation>虚拟模式</translation>
    </message>
    <message>
        <source>Virtual safe guard</source>
        <translation>虚拟安全门</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <source>Comp max error(mm)</source>
        <translation>最大补偿误差(mm)</translation>
    </message>
    <message>
        <source>Comp joint vel ratio(%)</source>
        <translation>补偿关节速度比(%)</translation>
    </message>
    <message>
        <source>Dynamics</source>
        <translation>动力学</translation>
    </message>
    <message>
        <source>Send ref vel to servo</source>
        <translation>向伺服发送参考速度</translation>
    </message>
    <message>
        <source>Send ref trq to servo</source>
        <translation>向伺服发送参考转矩</translation>
    </message>
    <message>
        <source>Check torque</source>
        <translation>转矩检查</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>External device ready DI</source>
        <translation>外部设备就绪DI</translation>
    </message>
    <message>
        <source>Prog run enable DI</source>
        <translation>程序运行允许DI</translation>
    </message>
    <message>
        <source>Posture self-adjusting</source>
        <translation>姿态自调整</translation>
    </message>
    <message>
        <source>Motion Error Enabled</source>
        <translation>运动错误使能</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Wrong Cycle optimization factor, the correct value range is [1.0,10.0]</source>
        <translation>节拍优化系数错误，正确范围为[1.0,10.0]</translation>
    </message>
</context>
<context>
    <name>MotionConfiguration</name>
    <message>
        <source>Failed to get motion config</source>
        <translation>获取运动配置失败</translation>
    </message>
    <message>
        <source>Robot config saved successfully</source>
        <translation>机器人配置已保存</translation>
    </message>
    <message>
        <source>Failed to save robot config</source>
        <translation>保存机器人配置失败</translation>
    </message>
    <message>
        <source>External axis config saved successfully</source>
        <translation>外部轴配置已保存</translation>
    </message>
    <message>
        <source>Failed to save external axis config</source>
        <translation>保存外部轴配置失败</translation>
    </message>
    <message>
        <source>Base config saved successfully</source>
        <translation>基座配置已保存</translation>
    </message>
    <message>
        <source>Failed to save base config</source>
        <translation>保存基座配置失败</translation>
    </message>
    <message>
        <source>Failed to save motion config</source>
        <translation>保存运动配置失败</translation>
    </message>
    <message>
        <source>Cubic interfere zone config saved successfully</source>
        <translation>立方体干涉区配置已保存</translation>
    </message>
    <message>
        <source>Failed to save cubic interfere zone</source>
        <translation>保存立方体干涉区失败</translation>
    </message>
    <message>
        <source>Axis interfere zone config saved successfully</source>
        <translation>轴干涉区配置已保存</translation>
    </message>
    <message>
        <source>Failed to save axis interfere zone</source>
        <translation>保存轴干涉区失败</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>1DOF</source>
        <translation>1DOF</translation>
    </message>
    <message>
        <source>2DOF</source>
        <translation>2DOF</translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>RRR</source>
        <translation>RRR</translation>
    </message>
    <message>
        <source>SCARA</source>
        <translation>SCARA</translation>
    </message>
    <message>
        <source>SCARA2</source>
        <translation>SCARA2</translation>
    </message>
    <message>
        <source>DELTA</source>
        <translation>DELTA</translation>
    </message>
    <message>
        <source>PLT_R</source>
        <translation>PLT_R</translation>
    </message>
    <message>
        <source>PLT_P</source>
        <translation>PLT_P</translation>
    </message>
    <message>
        <source>XYZR</source>
        <translation>XYZR</translation>
    </message>
    <message>
        <source>RPRR</source>
        <translation>RPRR</translation>
    </message>
    <message>
        <source>RPPR</source>
        <translation>RPPR</translation>
    </message>
    <message>
        <source>5DOF</source>
        <translation>5DOF</translation>
    </message>
    <message>
        <source>6STD</source>
        <translation>6STD</translation>
    </message>
    <message>
        <source>UR</source>
        <translation>UR</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>No Coord</source>
        <translation>无协同</translation>
    </message>
    <message>
        <source>Coord%1</source>
        <translation>协同轴%1</translation>
    </message>
    <message>
        <source>Coord12</source>
        <translation>协同轴12</translation>
    </message>
    <message>
        <source>Coord34</source>
        <translation>协同轴34</translation>
    </message>
    <message>
        <source>Coord56</source>
        <translation>协同轴56</translation>
    </message>
    <message>
        <source>CoordBase</source>
        <translation>协同基座</translation>
    </message>
</context>
<context>
    <name>MotionErrors</name>
    <message>
        <source>Error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>1.push &lt;clear alarm&gt; button to recover system</source>
        <translation>1.按&lt;清除报警&gt;按钮恢复系统</translation>
    </message>
    <message>
        <source>1.Check that the actual load of the robot is consistent with the set load</source>
        <translation>1.检查机器人的实际负载是否与设定负载一致</translation>
    </message>
    <message>
        <source>1.Check the target position</source>
        <translation>1.检查目标位置</translation>
    </message>
    <message>
        <source>2.Check to see if the offset instruction is used</source>
        <translation>2.检查是否使用了偏移指令</translation>
    </message>
    <message>
        <source>1.Modify the target position to avoid singularities</source>
        <translation>1.修改目标位置以避开奇异点</translation>
    </message>
    <message>
        <source>2.Check the working condition of the robot</source>
        <translation>2.检查机器人的工况</translation>
    </message>
    <message>
        <source>3.Check the parameters of the robot and servo</source>
        <translation>3.检查机器人和伺服的参数</translation>
    </message>
    <message>
        <source>System is in offline state</source>
        <translation>系统处于离线状态</translation>
    </message>
    <message>
        <source>Check network and retry</source>
        <translation>请检查网络后重试</translation>
    </message>
    <message>
        <source>Motion calculation error</source>
        <translation>运动计算错误</translation>
    </message>
    <message>
        <source>system internal calculation error</source>
        <translation>系统内部计算错误</translation>
    </message>
    <message>
        <source>Emergency Stop</source>
        <translation>急停</translation>
    </message>
    <message>
        <source>system is in E_STOP state</source>
        <translation>系统处于急停状态</translation>
    </message>
    <message>
        <source>1.check TPU E_STOP signal and recover signal, push &lt;clear alarm&gt; button to recover system</source>
        <translation>1.检查并恢复示教器急停信号，然后按&lt;清除报警&gt;按钮恢复系统</translation>
    </message>
    <message>
        <source>Auto Stop</source>
        <translation>自动停止</translation>
    </message>
    <message>
        <source>system is in AUTO_STOP state</source>
        <translation>系统处于自动停止状态</translation>
    </message>
    <message>
        <source>1.check AUTO_STOP signal and recover signal, push &lt;clear alarm&gt; button to recover system</source>
        <translation>1.检查并恢复自动停止信号，然后按&lt;清除报警&gt;按钮恢复系统</translation>
    </message>
    <message>
        <source>Guard Stop</source>
        <translation>安全开关停止</translation>
    </message>
    <message>
        <source>When the robot is moving, the safety switch fails and causes an emergency stop</source>
        <translation>机器人运动时安全开关断开，导致紧急停止</translation>
    </message>
    <message>
        <source>1.check safety switch, then push &lt;clear alarm&gt; button to recover system</source>
        <translation>1.检查安全开关，然后按&lt;清除报警&gt;按钮恢复系统</translation>
    </message>
    <message>
        <source>Collision detected</source>
        <translation>检测到碰撞</translation>
    </message>
    <message>
        <source>A collision is detected</source>
        <translation>检测到碰撞</translation>
    </message>
    <message>
        <source>2.Check the robot for collisions</source>
        <translation>2.检查机器人是否发生碰撞</translation>
    </message>
    <message>
        <source>3.Push &lt;clear alarm&gt; button to recover system</source>
        <translation>3.按&lt;清除报警&gt;按钮恢复系统</translation>
    </message>
    <message>
        <source>Collision Stop</source>
        <translation>碰撞停止</translation>
    </message>
    <message>
        <source>system is in COLLISION_STOP state</source>
        <translation>系统处于碰撞停止状态</translation>
    </message>
    <message>
        <source>1.check COLLISION_STOP signal and recover signal to auto recover system</source>
        <translation>1.检查并恢复碰撞停止信号，系统将自动恢复</translation>
    </message>
    <message>
        <source>2.push &lt;ignore&gt; button to close dialog box, push &lt;collision free&gt; to recover system temporary, jog robot away</source>
        <translation>2.按&lt;忽略&gt;按钮关闭对话框，按&lt;解除碰撞&gt;临时恢复系统，点动机器人离开</translation>
    </message>
    <message>
        <source>EtherCAT state error</source>
        <translation>EtherCAT状态错误</translation>
    </message>
    <message>
        <source>EtherCAT device drop OP state or is offline</source>
        <translation>EtherCAT设备退出OP状态或已离线</translation>
    </message>
    <message>
        <source>2.push &lt;ignore&gt; button to close dialog box, fix EtherCAT device and push &lt;recover&gt; button to recover system</source>
        <translation>2.按&lt;忽略&gt;按钮关闭对话框，修复EtherCAT设备后按&lt;清除错误&gt;按钮恢复系统</translation>
    </message>
    <message>
        <source>Servo Error</source>
        <translation>伺服错误</translation>
    </message>
    <message>
        <source>Servo error code is found</source>
        <translation>伺服报告了错误码</translation>
    </message>
    <message>
        <source>2.push &lt;ignore&gt; button to close dialog box, push &lt;recover&gt; button to recover servo and system</source>
        <translation>2.按&lt;忽略&gt;按钮关闭对话框，按&lt;清除错误&gt;按钮恢复伺服和系统</translation>
    </message>
    <message>
        <source>Joint Exceed Torque Limit</source>
        <translation>关节力矩超限</translation>
    </message>
    <message>
        <source>Robot Joint Exceed Torque Limit</source>
        <translation>机器人关节力矩超限</translation>
    </message>
    <message>
        <source>1.Check the torque of the problem joint and the set torque limit</source>
        <translation>1.检查该关节的力矩和设定的力矩限值</translation>
    </message>
    <message>
        <source>Joint Exceed Load Rate Limit</source>
        <translation>关节负载率超限</translation>
    </message>
    <message>
        <source>Robot Joint Exceed Load Rate Limit</source>
        <translation>机器人关节负载率超限</translation>
    </message>
    <message>
        <source>1.Check the load rate of the problem joint and the set load rate</source>
        <translation>1.检查该关节的负载率和设定的负载率限值</translation>
    </message>
    <message>
        <source>Motion Internal Error</source>
        <translation>运动内部错误</translation>
    </message>
    <message>
        <source>1.Save the system backup and contact technical support personnel</source>
        <translation>1.保存系统备份并联系技术支持人员</translation>
    </message>
    <message>
        <source>Joint Out of Limit</source>
        <translation>关节超出限位</translation>
    </message>
    <message>
        <source>Robot Joint Out of Limit</source>
        <translation>机器人关节超出限位</translation>
    </message>
    <message>
        <source>Ext Axis Out of Limit</source>
        <translation>外部轴超出限位</translation>
    </message>
    <message>
        <source>External Axis Out of Limit</source>
        <translation>外部轴超出限位</translation>
    </message>
    <message>
        <source>Base X Out of Limit</source>
        <translation>基座X轴超出限位</translation>
    </message>
    <message>
        <source>Base X Axis Out of Limit</source>
        <translation>基座X轴超出限位</translation>
    </message>
    <message>
        <source>Base Y Out of Limit</source>
        <translation>基座Y轴超出限位</translation>
    </message>
    <message>
        <source>Base Y Axis Out of Limit</source>
        <translation>基座Y轴超出限位</translation>
    </message>
    <message>
        <source>Base Z Out of Limit</source>
        <translation>基座Z轴超出限位</translation>
    </message>
    <message>
        <source>Base Z Axis Out of Limit</source>
        <translation>基座Z轴超出限位</translation>
    </message>
    <message>
        <source>Joint Lack of Torque</source>
        <translation>关节力矩不足</translation>
    </message>
    <message>
        <source>2.Modify acceleration and deceleration times</source>
        <translation>2.修改加减速时间</translation>
    </message>
    <message>
        <source>Out of Reach</source>
        <translation>目标不可达</translation>
    </message>
    <message>
        <source>Singularity</source>
        <translation>奇异点</translation>
    </message>
    <message>
        <source>Only Rz Supported</source>
        <translation>仅支持Rz</translation>
    </message>
    <message>
        <source>1.Set rx and ry of the target point to 0</source>
        <translation>1.将目标点的rx和ry设为0</translation>
    </message>
    <message>
        <source>Invalid Config</source>
        <translation>形态无效</translation>
    </message>
    <message>
        <source>1.Check the target position and robot form</source>
        <translation>1.检查目标位置和机器人形态</translation>
    </message>
    <message>
        <source>Inverse Kinematics Calc Error</source>
        <translation>逆解计算错误</translation>
    </message>
    <message>
        <source>Tracking Error</source>
        <translation>跟踪错误</translation>
    </message>
    <message>
        <source>1.Check and modify conveyor tracking parameters</source>
        <translation>1.检查并修改传送带跟踪参数</translation>
    </message>
    <message>
        <source>Weave Error</source>
        <translation>摆焊错误</translation>
    </message>
    <message>
        <source>1.Check and modify weave parameters</source>
        <translation>1.检查并修改摆焊参数</translation>
    </message>
</context>
<context>
    <name>MultiEditForm</name>
    <message>
        <source>Multi Edit %1</source>
        <translation>批量编辑 %1</translation>
    </message>
    <message>
        <source>ACC(%)</source>
        <translation>加速度(%)</translation>
    </message>
    <message>
        <source>COORD</source>
        <translation>外轴协同</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>NetworkPortForm</name>
    <message>
        <source>Network Port</source>
        <translation>网口</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>控制器</translation>
    </message>
    <message>
        <source>Port1</source>
        <translation>网口1</translation>
    </message>
    <message>
        <source>For EtherCAT</source>
        <translation>用于EtherCAT</translation>
    </message>
    <message>
        <source>Port2</source>
        <translation>网口2</translation>
    </message>
    <message>
        <source>Port3</source>
        <translation>网口3</translation>
    </message>
    <message>
        <source>Port4</source>
        <translation>网口4</translation>
    </message>
    <message>
        <source>TPU</source>
        <translation>示教器</translation>
    </message>
    <message>
        <source>TPU IP</source>
        <translation>示教器IP</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>The IP of port 2 is invalid</source>
        <translation>网口2的IP无效</translation>
    </message>
    <message>
        <source>The IP of port 3 is invalid</source>
        <translation>网口3的IP无效</translation>
    </message>
    <message>
        <source>The IP of port 4 is invalid</source>
        <translation>网口4的IP无效</translation>
    </message>
    <message>
        <source>The IP of TPU is invalid</source>
        <translation>示教器的IP无效</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重启</translation>
    </message>
    <message>
        <source>The IP address is set successfully and takes effect after the restart</source>
        <translation>IP地址设置成功，重启后生效</translation>
    </message>
</context>
<context>
    <name>OperationSettingsForm</name>
    <message>
        <source>Click</source>
        <translation>单击</translation>
    </message>
    <message>
        <source>Press and Hold</source>
        <translation>按住</translation>
    </message>
    <message>
        <source>Operation Settings</source>
        <translation>操作设置</translation>
    </message>
    <message>
        <source>Step Button</source>
        <translation>单步按键</translation>
    </message>
    <message>
        <source>Speed Schema</source>
        <translation>速度方案</translation>
    </message>
    <message>
        <source>Auto Mode Alert</source>
        <translation>自动模式提醒</translation>
    </message>
    <message>
        <source>Disable Keys In Remote Mode</source>
        <translation>远程模式下禁用按键</translation>
    </message>
    <message>
        <source>Select Speed Schema</source>
        <translation>选择速度方案</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>5% Each Time</source>
        <translation>每次5%</translation>
    </message>
    <message>
        <source>10% Each Time</source>
        <translation>每次10%</translation>
    </message>
</context>
<context>
    <name>OptionRow</name>
    <message>
        <source>Expression</source>
        <translation>表达式</translation>
    </message>
</context>
<context>
    <name>OriginsForm</name>
    <message>
        <source>Zero &amp; Home</source>
        <translation>零位与原点</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>零位</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>原点</translation>
    </message>
</context>
<context>
    <name>PalletAssistPage</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Transit</source>
        <translation>过渡点</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>参考点</translation>
    </message>
    <message>
        <source>Pre point</source>
        <translation>接近点</translation>
    </message>
    <message>
        <source>Leave point</source>
        <translation>离开点</translation>
    </message>
    <message>
        <source>X(mm)</source>
        <translation>X(mm)</translation>
    </message>
    <message>
        <source>Y(mm)</source>
        <translation>Y(mm)</translation>
    </message>
    <message>
        <source>Z(mm)</source>
        <translation>Z(mm)</translation>
    </message>
    <message>
        <source>RX(deg)</source>
        <translation>RX(deg)</translation>
    </message>
    <message>
        <source>RY(deg)</source>
        <translation>RY(deg)</translation>
    </message>
    <message>
        <source>RZ(deg)</source>
        <translation>RZ(deg)</translation>
    </message>
    <message>
        <source>Please select a row first</source>
        <translation>请先选择一行</translation>
    </message>
    <message>
        <source>The tool or user not matched!</source>
        <translation>工具或用户坐标系不匹配！</translation>
    </message>
    <message>
        <source>Failed to get the current position</source>
        <translation>获取当前位置失败</translation>
    </message>
    <message>
        <source>Please select a cell first</source>
        <translation>请先选择一个单元格</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>%1 Pos X:%2mm Y:%3mm Z:%4mm RX:%5deg RY:%6deg RZ:%7deg</source>
        <translation>%1 位置 X:%2mm Y:%3mm Z:%4mm RX:%5deg RY:%6deg RZ:%7deg</translation>
    </message>
    <message>
        <source>%1 Config %2</source>
        <translation>%1 形态 %2</translation>
    </message>
    <message>
        <source>%1 Joint</source>
        <translation>%1 关节</translation>
    </message>
    <message>
        <source>%1 ext Joint</source>
        <translation>%1 外部轴</translation>
    </message>
    <message>
        <source>%1 base Joint</source>
        <translation>%1 地轨</translation>
    </message>
    <message>
        <source>Failed to read TOOL[%1]</source>
        <translation>读取TOOL[%1]失败</translation>
    </message>
    <message>
        <source>Failed to read USER[%1]</source>
        <translation>读取USER[%1]失败</translation>
    </message>
</context>
<context>
    <name>PalletChoice</name>
    <message>
        <source>Please select a different item.</source>
        <translation>请选择不同的项。</translation>
    </message>
</context>
<context>
    <name>PalletConf</name>
    <message>
        <source>Get pallet config failed, please retry.</source>
        <translation>获取码垛配置失败，请重试。</translation>
    </message>
    <message>
        <source>Save pallet config failed</source>
        <translation>保存码垛配置失败</translation>
    </message>
</context>
<context>
    <name>PalletDebugForm</name>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>down layer</source>
        <translation>下一层</translation>
    </message>
    <message>
        <source>up layer</source>
        <translation>上一层</translation>
    </message>
    <message>
        <source>Pre stack</source>
        <translation>上一垛</translation>
    </message>
    <message>
        <source>Next stack</source>
        <translation>下一垛</translation>
    </message>
    <message>
        <source>Current layer</source>
        <translation>当前层</translation>
    </message>
    <message>
        <source>Current stack</source>
        <translation>当前垛</translation>
    </message>
    <message>
        <source>Goto transit</source>
        <translation>到过渡点</translation>
    </message>
    <message>
        <source>Goto pre</source>
        <translation>到接近点</translation>
    </message>
    <message>
        <source>Goto put</source>
        <translation>到放置点</translation>
    </message>
    <message>
        <source>Goto leave</source>
        <translation>到离开点</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Pallet [%1] Debug</source>
        <translation>码垛[%1]调试</translation>
    </message>
    <message>
        <source>Get point failed, please retry.</source>
        <translation>获取点位失败，请重试。</translation>
    </message>
</context>
<context>
    <name>PalletForm</name>
    <message>
        <source>Craft%1</source>
        <translation>工艺%1</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>码垛</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>层</translation>
    </message>
    <message>
        <source>Stack</source>
        <translation>垛</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Pallet Reset</source>
        <translation>码垛复位</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Please select a cell first</source>
        <translation>请先选择一个单元格</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Please select a row first</source>
        <translation>请先选择一行</translation>
    </message>
    <message>
        <source>The program is running and modifying config is not allowed.</source>
        <translation>程序正在运行，不允许修改配置。</translation>
    </message>
    <message>
        <source>operator or not manual mode not allowed to edit!</source>
        <translation>操作员或非手动模式下不允许编辑！</translation>
    </message>
    <message>
        <source>Set pallet memo failed.</source>
        <translation>设置码垛注释失败。</translation>
    </message>
    <message>
        <source>Set pallet layer failed.</source>
        <translation>设置码垛层失败。</translation>
    </message>
    <message>
        <source>Set pallet stack failed.</source>
        <translation>设置码垛垛号失败。</translation>
    </message>
    <message>
        <source>Value not good.</source>
        <translation>数值不正确。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Craft%1 will replaced by Craft%2, are you sure?</source>
        <translation>工艺%1将被工艺%2替换，确定吗？</translation>
    </message>
    <message>
        <source>This operation will clear the select setting,are you sure?</source>
        <translation>此操作将清除所选设置，确定吗？</translation>
    </message>
    <message>
        <source>Reset pallet failed.</source>
        <translation>码垛复位失败。</translation>
    </message>
</context>
<context>
    <name>PalletMoves</name>
    <message>
        <source>goto put</source>
        <translation>到放置点</translation>
    </message>
    <message>
        <source>goto pre</source>
        <translation>到接近点</translation>
    </message>
    <message>
        <source>goto leave</source>
        <translation>到离开点</translation>
    </message>
    <message>
        <source>Failed to get the current position</source>
        <translation>获取当前位置失败</translation>
    </message>
    <message>
        <source>Teach failed,please retry.</source>
        <translation>示教失败，请重试。</translation>
    </message>
    <message>
        <source>Calculate target failed, please retry.</source>
        <translation>计算目标点失败，请重试。</translation>
    </message>
</context>
<context>
    <name>PalletPreViewDialog</name>
    <message>
        <source>Pre view</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PalletProcess</name>
    <message>
        <source>Pallet Process</source>
        <translation>码垛流程</translation>
    </message>
    <message>
        <source>Base settings</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Assist settings</source>
        <translation>辅助点设置</translation>
    </message>
    <message>
        <source>Style settings</source>
        <translation>样式设置</translation>
    </message>
    <message>
        <source>Layer settings</source>
        <translation>层设置</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Pallet [%1] Process</source>
        <translation>码垛[%1]流程</translation>
    </message>
    <message>
        <source>Please set first.</source>
        <translation>请先设置。</translation>
    </message>
</context>
<context>
    <name>PalletPyramidSettings</name>
    <message>
        <source>Pyramid</source>
        <translation>金字塔</translation>
    </message>
    <message>
        <source>Layer num</source>
        <translation>层数</translation>
    </message>
    <message>
        <source>Bottom X num</source>
        <translation>底层X数</translation>
    </message>
    <message>
        <source>Dec X num</source>
        <translation>X递减数</translation>
    </message>
    <message>
        <source>Bottom Y num</source>
        <translation>底层Y数</translation>
    </message>
    <message>
        <source>Dec Y num</source>
        <translation>Y递减数</translation>
    </message>
    <message>
        <source>X(mm)</source>
        <translation>X(mm)</translation>
    </message>
    <message>
        <source>Y(mm)</source>
        <translation>Y(mm)</translation>
    </message>
    <message>
        <source>Z(mm)</source>
        <translation>Z(mm)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>示教</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>运动到点</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Pallet [%1] Pyramid</source>
        <translation>码垛[%1]金字塔</translation>
    </message>
    <message>
        <source>Save pyramid template failed.</source>
        <translation>保存金字塔模板失败。</translation>
    </message>
    <message>
        <source>Bottom first</source>
        <translation>底层首垛</translation>
    </message>
    <message>
        <source>Bottom X last</source>
        <translation>底层X末垛</translation>
    </message>
    <message>
        <source>Bottom Y last</source>
        <translation>底层Y末垛</translation>
    </message>
    <message>
        <source>layer num should bigger than %1.</source>
        <translation>层数应大于%1。</translation>
    </message>
    <message>
        <source>bottom X num should bigger than %1.</source>
        <translation>底层X数应大于%1。</translation>
    </message>
    <message>
        <source>dec X num should bigger than %1.</source>
        <translation>X递减数应大于%1。</translation>
    </message>
    <message>
        <source>bottom Y num should bigger than %1.</source>
        <translation>底层Y数应大于%1。</translation>
    </message>
    <message>
        <source>dec Y num should bigger than %1.</source>
        <translation>Y递减数应大于%1。</translation>
    </message>
    <message>
        <source>layer num should be between %1 and %2.</source>
        <translation>层数应在%1到%2之间。</translation>
    </message>
    <message>
        <source>bottom stack num should not be bigger than %1.</source>
        <translation>底层垛数不应大于%1。</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Generate styles base on Pyramid settings,styles will be replace,are you sure?</source>
        <translation>将根据金字塔设置生成样式，原有样式将被替换，确定吗？</translation>
    </message>
</context>
<context>
    <name>PalletSettingsForm</name>
    <message>
        <source>Pallet Settings</source>
        <translation>码垛设置</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>运动到点</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Pre</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Palletizing</source>
        <translation>码垛</translation>
    </message>
    <message>
        <source>Dismantling</source>
        <translation>拆垛</translation>
    </message>
    <message>
        <source>Calib</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>Pallet type</source>
        <translation>码垛类型</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Plate</source>
        <translation>托盘</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>工件</translation>
    </message>
    <message>
        <source>LengthY(mm)</source>
        <translation>长度Y(mm)</translation>
    </message>
    <message>
        <source>WidthX(mm)</source>
        <translation>宽度X(mm)</translation>
    </message>
    <message>
        <source>HeightZ(mm)</source>
        <translation>高度Z(mm)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Style num</source>
        <translation>样式数</translation>
    </message>
    <message>
        <source>Style No</source>
        <translation>样式号</translation>
    </message>
    <message>
        <source>Custom(Total)</source>
        <translation>自定义(总高)</translation>
    </message>
    <message>
        <source>Custom(Add)</source>
        <translation>自定义(增量)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>奇偶</translation>
    </message>
    <message>
        <source>Same as Layer</source>
        <translation>同层高</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Higher than assist</source>
        <translation>高于辅助点</translation>
    </message>
    <message>
        <source>Dismantling same as Palletizing</source>
        <translation>拆垛顺序同码垛</translation>
    </message>
    <message>
        <source>layerNum</source>
        <translation>层数</translation>
    </message>
    <message>
        <source>Height type</source>
        <translation>层高类型</translation>
    </message>
    <message>
        <source>Style type</source>
        <translation>样式类型</translation>
    </message>
    <message>
        <source>Transit type</source>
        <translation>过渡类型</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>层</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>高度(mm)</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Transit(mm)</source>
        <translation>过渡高度(mm)</translation>
    </message>
    <message>
        <source>Pallet [%1] Base Settings</source>
        <translation>码垛[%1]基本设置</translation>
    </message>
    <message>
        <source>Pallet [%1] Assist Settings</source>
        <translation>码垛[%1]辅助点设置</translation>
    </message>
    <message>
        <source>Pallet [%1] Style Settings</source>
        <translation>码垛[%1]样式设置</translation>
    </message>
    <message>
        <source>Pallet [%1] Layer Settings</source>
        <translation>码垛[%1]层设置</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>示教</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Style%1</source>
        <translation>样式%1</translation>
    </message>
    <message>
        <source>Tool should between %1 and %2.</source>
        <translation>工具应在%1和%2之间。</translation>
    </message>
    <message>
        <source>User should between %1 and %2.</source>
        <translation>用户坐标系应在%1和%2之间。</translation>
    </message>
    <message>
        <source>Plate length should bigger than 0.</source>
        <translation>托盘长度应大于0。</translation>
    </message>
    <message>
        <source>Plate width should bigger than 0.</source>
        <translation>托盘宽度应大于0。</translation>
    </message>
    <message>
        <source>Obj length should bigger than 0.</source>
        <translation>工件长度应大于0。</translation>
    </message>
    <message>
        <source>Obj width should bigger than 0.</source>
        <translation>工件宽度应大于0。</translation>
    </message>
    <message>
        <source>Style num should between %1 and %2.</source>
        <translation>样式数应在%1和%2之间。</translation>
    </message>
    <message>
        <source>Style %1 col should bigger than 0.</source>
        <translation>样式%1的列数应大于0。</translation>
    </message>
    <message>
        <source>Style %1 row should bigger than 0.</source>
        <translation>样式%1的行数应大于0。</translation>
    </message>
    <message>
        <source>Style %1 stack num should bigger than 0.</source>
        <translation>样式%1的垛数应大于0。</translation>
    </message>
    <message>
        <source>Style %1 stack num not match.</source>
        <translation>样式%1的垛数不匹配。</translation>
    </message>
    <message>
        <source>Layer num should between %1 and %2.</source>
        <translation>层数应在%1和%2之间。</translation>
    </message>
    <message>
        <source>layer %1 style id shoud between %2 and %3</source>
        <translation>第%1层的样式号应在%2和%3之间</translation>
    </message>
    <message>
        <source>Please select a cell first</source>
        <translation>请先选择一个单元格</translation>
    </message>
    <message>
        <source>Save pallet config successfully</source>
        <translation>保存码垛配置成功</translation>
    </message>
    <message>
        <source>The program is running and modifying config is not allowed.</source>
        <translation>程序正在运行，不允许修改配置。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Style%1 will replaced by Style%2, are you sure?</source>
        <translation>样式%1将被样式%2替换，确定吗？</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>金字塔</translation>
    </message>
    <message>
        <source>Tool 0 can not calib.</source>
        <translation>工具0不能标定。</translation>
    </message>
    <message>
        <source>User 0 can not calib.</source>
        <translation>用户坐标系0不能标定。</translation>
    </message>
</context>
<context>
    <name>PalletStackForm</name>
    <message>
        <source>Stack Settings</source>
        <translation>垛设置</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>X(mm)</source>
        <translation>X(mm)</translation>
    </message>
    <message>
        <source>Y(mm)</source>
        <translation>Y(mm)</translation>
    </message>
    <message>
        <source>Z(mm)</source>
        <translation>Z(mm)</translation>
    </message>
    <message>
        <source>Pre point</source>
        <translation>接近点</translation>
    </message>
    <message>
        <source>Lev point</source>
        <translation>离开点</translation>
    </message>
    <message>
        <source>Set to all</source>
        <translation>应用到全部</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>示教</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Failed to get the current position</source>
        <translation>获取当前位置失败</translation>
    </message>
    <message>
        <source>Confirm to set pre point and lev point to all the stacks in style?</source>
        <translation>确认将接近点和离开点应用到该样式的所有垛？</translation>
    </message>
</context>
<context>
    <name>PalletStyleForm</name>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>ColRow</source>
        <translation>行列</translation>
    </message>
    <message>
        <source>Point4</source>
        <translation>四点</translation>
    </message>
    <message>
        <source>preView</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Style type</source>
        <translation>样式类型</translation>
    </message>
    <message>
        <source>Stack num</source>
        <translation>垛数</translation>
    </message>
    <message>
        <source>Set path</source>
        <translation>设置路径</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>交换</translation>
    </message>
    <message>
        <source>X(mm)</source>
        <translation>X(mm)</translation>
    </message>
    <message>
        <source>Y(mm)</source>
        <translation>Y(mm)</translation>
    </message>
    <message>
        <source>Z(mm)</source>
        <translation>Z(mm)</translation>
    </message>
    <message>
        <source>theta(deg)</source>
        <translation>角度(deg)</translation>
    </message>
    <message>
        <source>Use assit</source>
        <translation>使用辅助点</translation>
    </message>
    <message>
        <source>Use assis</source>
        <translation>使用辅助点</translation>
    </message>
    <message>
        <source>X number</source>
        <translation>X数量</translation>
    </message>
    <message>
        <source>Y number</source>
        <translation>Y数量</translation>
    </message>
    <message>
        <source>X space(mm)</source>
        <translation>X间距(mm)</translation>
    </message>
    <message>
        <source>Y space(mm)</source>
        <translation>Y间距(mm)</translation>
    </message>
    <message>
        <source>First stack X(mm)</source>
        <translation>首垛X(mm)</translation>
    </message>
    <message>
        <source>First stack Theta(deg)</source>
        <translation>首垛角度(deg)</translation>
    </message>
    <message>
        <source>RX(deg)</source>
        <translation>RX(deg)</translation>
    </message>
    <message>
        <source>RY(deg)</source>
        <translation>RY(deg)</translation>
    </message>
    <message>
        <source>RZ(deg)</source>
        <translation>RZ(deg)</translation>
    </message>
    <message>
        <source>target</source>
        <translation>目标点</translation>
    </message>
    <message>
        <source>ext</source>
        <translation>外部轴</translation>
    </message>
    <message>
        <source>base</source>
        <translation>基座轴</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Stack num should bigger than 0.</source>
        <translation>垛数应大于0。</translation>
    </message>
    <message>
        <source>Stack num not match.</source>
        <translation>垛数不匹配。</translation>
    </message>
    <message>
        <source>Col should bigger than 0.</source>
        <translation>列数应大于0。</translation>
    </message>
    <message>
        <source>Row should bigger than 0.</source>
        <translation>行数应大于0。</translation>
    </message>
    <message>
        <source>Stack num should between %1 and %2.</source>
        <translation>垛数应在%1和%2之间。</translation>
    </message>
    <message>
        <source>Close use assit if want to set path.</source>
        <translation>如需设置路径，请先取消使用辅助点。</translation>
    </message>
    <message>
        <source>Stack [%1] Settings</source>
        <translation>垛[%1]设置</translation>
    </message>
    <message>
        <source>First stack Settings</source>
        <translation>首垛设置</translation>
    </message>
    <message>
        <source>Pallet or obj size should not too small.</source>
        <translation>托盘或物料尺寸不能过小。</translation>
    </message>
    <message>
        <source>Stack%1</source>
        <translation>垛%1</translation>
    </message>
</context>
<context>
    <name>PasswordSetForm</name>
    <message>
        <source>Set Password</source>
        <translation>设置密码</translation>
    </message>
    <message>
        <source>Programmer</source>
        <translation>程序员</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Operating Mode</source>
        <translation>权限级别</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Password Confirmation</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <source>The password is made up of 1-6 digits.</source>
        <translation>密码由1到6位数字组成。</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Password is empty.</source>
        <translation>密码为空。</translation>
    </message>
    <message>
        <source>The two passwords you entered did not match.</source>
        <translation>两次输入的密码不一致。</translation>
    </message>
    <message>
        <source>Failed to set password.</source>
        <translation>设置密码失败。</translation>
    </message>
    <message>
        <source>Password set successfully.</source>
        <translation>密码设置成功。</translation>
    </message>
</context>
<context>
    <name>PendantKeys</name>
    <message>
        <source>The system is in remote mode. Physical buttons are invalid.</source>
        <translation>系统处于远程模式，物理按键无效。</translation>
    </message>
    <message>
        <source>Enable fake remote di first</source>
        <translation>请先启用虚拟远程模式输入</translation>
    </message>
    <message>
        <source>Enable fake auto di first</source>
        <translation>请先启用虚拟自动模式输入</translation>
    </message>
</context>
<context>
    <name>PhysicalButtonsForm</name>
    <message>
        <source>Physical Buttons</source>
        <translation>物理按键</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>DO</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>Global Boolean</source>
        <translation>全局布尔</translation>
    </message>
    <message>
        <source>DI</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>项目名称</translation>
    </message>
    <message>
        <source>Variable Type</source>
        <translation>变量类型</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Failed to customize the physical buttons</source>
        <translation>自定义物理按键失败</translation>
    </message>
    <message>
        <source>Physical buttons customized successfully</source>
        <translation>物理按键自定义成功</translation>
    </message>
</context>
<context>
    <name>PlcForm</name>
    <message>
        <source>Input Relay(X)</source>
        <translation>输入继电器(X)</translation>
    </message>
    <message>
        <source>Output Relay(Y)</source>
        <translation>输出继电器(Y)</translation>
    </message>
    <message>
        <source>Timer(T)</source>
        <translation>定时器(T)</translation>
    </message>
    <message>
        <source>Counter(C)</source>
        <translation>计数器(C)</translation>
    </message>
    <message>
        <source>System Auxiliary Relay(SM)</source>
        <translation>系统辅助继电器(SM)</translation>
    </message>
    <message>
        <source>Auxiliary Relay(M)</source>
        <translation>辅助继电器(M)</translation>
    </message>
    <message>
        <source>SoftPLC</source>
        <translation>软PLC</translation>
    </message>
    <message>
        <source>Ladder Logic</source>
        <translation>梯形图</translation>
    </message>
</context>
<context>
    <name>PlcProgramForm</name>
    <message>
        <source>Ladder Logic</source>
        <translation>梯形图</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>插入行</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Upload from the controller</source>
        <translation>从控制器上传</translation>
    </message>
    <message>
        <source>Confirm to reload IL from the controller and override current ladder logic?</source>
        <translation>确认从控制器重新加载指令表并覆盖当前梯形图？</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Confirm to download to the controller?</source>
        <translation>确认下载到控制器？</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>  K</source>
        <translation>  K</translation>
    </message>
    <message>
        <source>Please select a block first</source>
        <translation>请先选择一个块</translation>
    </message>
    <message>
        <source>The last line cannot be edited</source>
        <translation>最后一行不能编辑</translation>
    </message>
    <message>
        <source>Please select a row first</source>
        <translation>请先选择一行</translation>
    </message>
    <message>
        <source>Cannot find valid row</source>
        <translation>找不到有效行</translation>
    </message>
    <message>
        <source>Cannot delete last row</source>
        <translation>不能删除最后一行</translation>
    </message>
    <message>
        <source>Cannot get IL from the controller</source>
        <translation>无法从控制器获取指令表</translation>
    </message>
    <message>
        <source>Reload completed</source>
        <translation>重新加载完成</translation>
    </message>
    <message>
        <source>Instruction list build failed</source>
        <translation>指令表生成失败</translation>
    </message>
    <message>
        <source>Failed to download to the controller</source>
        <translation>下载到控制器失败</translation>
    </message>
    <message>
        <source>The controller cannot reload IL</source>
        <translation>控制器无法重新加载指令表</translation>
    </message>
    <message>
        <source>Instruction list build completed and reloaded</source>
        <translation>指令表生成完成并已重新加载</translation>
    </message>
</context>
<context>
    <name>PluginProxy</name>
    <message>
        <source>The file is not a plugin of this pendant</source>
        <translation>该文件不是本示教器的插件</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>打开文件失败：%1</translation>
    </message>
</context>
<context>
    <name>PluginsForm</name>
    <message>
        <source>Plugins</source>
        <translation>插件</translation>
    </message>
</context>
<context>
    <name>PointForm</name>
    <message>
        <source>Elbow</source>
        <translation>肘部</translation>
    </message>
    <message>
        <source>Righty</source>
        <translation>右手</translation>
    </message>
    <message>
        <source>Lefty</source>
        <translation>左手</translation>
    </message>
    <message>
        <source>Axis 1</source>
        <translation>1轴</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后</translation>
    </message>
    <message>
        <source>Axis 3</source>
        <translation>3轴</translation>
    </message>
    <message>
        <source>Above Elbow</source>
        <translation>肘上</translation>
    </message>
    <message>
        <source>Below Elbow</source>
        <translation>肘下</translation>
    </message>
    <message>
        <source>Axis 5</source>
        <translation>5轴</translation>
    </message>
    <message>
        <source>NonFlip</source>
        <translation>不翻转</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>Cartesian</source>
        <translation>笛卡尔</translation>
    </message>
    <message>
        <source>Joint</source>
        <translation>关节</translation>
    </message>
    <message>
        <source>External Axis</source>
        <translation>外部轴</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>基座</translation>
    </message>
    <message>
        <source>Clear Point</source>
        <translation>清除点位</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>示教</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>运动到点</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Point Constant Edit</source>
        <translation>编辑点位常量</translation>
    </message>
    <message>
        <source>Global Point P[%1] Edit</source>
        <translation>编辑全局点P[%1]</translation>
    </message>
    <message>
        <source>Local Point LP[%1] Edit</source>
        <translation>编辑局部点LP[%1]</translation>
    </message>
    <message>
        <source>Point Type</source>
        <translation>点位类型</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>&lt;Form&gt;</source>
        <translation>&lt;形态&gt;</translation>
    </message>
    <message>
        <source>Robot Joint</source>
        <translation>机器人关节</translation>
    </message>
    <message>
        <source>Robot pos</source>
        <translation>机器人位置</translation>
    </message>
</context>
<context>
    <name>PointPage</name>
    <message>
        <source>Teach</source>
        <translation>示教</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>运动到点</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Failed to read this point</source>
        <translation>读取该点位失败</translation>
    </message>
    <message>
        <source>The current point will be set to the joint type, please confirm to teach the point?</source>
        <translation>当前点将设为关节类型，确认示教该点？</translation>
    </message>
    <message>
        <source>The current point will be set to the cartesian type, please confirm to teach the point?</source>
        <translation>当前点将设为笛卡尔类型，确认示教该点？</translation>
    </message>
</context>
<context>
    <name>Points</name>
    <message>
        <source>Failed to get global point P[%1]</source>
        <translation>获取全局点P[%1]失败</translation>
    </message>
    <message>
        <source>Failed to get local point LP[%1]</source>
        <translation>获取局部点LP[%1]失败</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>示教</translation>
    </message>
    <message>
        <source>Subtract the tool offset data from current position?</source>
        <translation>是否从当前位置中减去工具偏移？</translation>
    </message>
    <message>
        <source>Subtract the user offset data from current position?</source>
        <translation>是否从当前位置中减去用户偏移？</translation>
    </message>
    <message>
        <source>Failed to get the current position</source>
        <translation>获取当前位置失败</translation>
    </message>
    <message>
        <source>BX(mm)</source>
        <translation>BX(mm)</translation>
    </message>
    <message>
        <source>BY(mm)</source>
        <translation>BY(mm)</translation>
    </message>
    <message>
        <source>BZ(mm)</source>
        <translation>BZ(mm)</translation>
    </message>
    <message>
        <source>E%1(mm)</source>
        <translation>E%1(mm)</translation>
    </message>
    <message>
        <source>E%1(deg)</source>
        <translation>E%1(deg)</translation>
    </message>
    <message>
        <source>J%1(mm)</source>
        <translation>J%1(mm)</translation>
    </message>
    <message>
        <source>J%1(deg)</source>
        <translation>J%1(deg)</translation>
    </message>
</context>
<context>
    <name>PoseEditor</name>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PositionColumn</name>
    <message>
        <source>J%1</source>
        <translation>J%1</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>E%1</translation>
    </message>
    <message>
        <source>BX</source>
        <translation>BX</translation>
    </message>
    <message>
        <source>BY</source>
        <translation>BY</translation>
    </message>
    <message>
        <source>BZ</source>
        <translation>BZ</translation>
    </message>
</context>
<context>
    <name>ProbeForm</name>
    <message>
        <source>Probe</source>
        <translation>采样</translation>
    </message>
    <message>
        <source>pos (rad)</source>
        <translation>位置 (rad)</translation>
    </message>
    <message>
        <source>spd (rpm)</source>
        <translation>速度 (rpm)</translation>
    </message>
    <message>
        <source>trq (%)</source>
        <translation>转矩 (%)</translation>
    </message>
    <message>
        <source>ref</source>
        <translation>指令</translation>
    </message>
    <message>
        <source>fbk</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>重绘</translation>
    </message>
</context>
<context>
    <name>ProgEditorSettingsForm</name>
    <message>
        <source>Show Unit</source>
        <translation>显示单位</translation>
    </message>
    <message>
        <source>Show Variable Comment</source>
        <translation>显示变量注释</translation>
    </message>
    <message>
        <source>Highlight ON/OFF</source>
        <translation>高亮ON/OFF</translation>
    </message>
    <message>
        <source>Sidebar Auto Hide</source>
        <translation>侧边栏自动隐藏</translation>
    </message>
    <message>
        <source>Debug Sidebar No History</source>
        <translation>调试侧边栏不记忆</translation>
    </message>
    <message>
        <source>Delete In Action Bar</source>
        <translation>操作栏显示删除</translation>
    </message>
    <message>
        <source>Hide Robot Pointer</source>
        <translation>隐藏机器人指针</translation>
    </message>
    <message>
        <source>Program Editor Settings</source>
        <translation>程序编辑器设置</translation>
    </message>
</context>
<context>
    <name>ProgManagerForm</name>
    <message>
        <source>Program Manager</source>
        <translation>程序管理</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Modified At</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Please select a program</source>
        <translation>请选择一个程序</translation>
    </message>
    <message>
        <source>Failed to open the program</source>
        <translation>打开程序失败</translation>
    </message>
    <message>
        <source>Failed to get background program list</source>
        <translation>获取后台程序列表失败</translation>
    </message>
    <message>
        <source>The current program is a background program. Remove it from the background task and then delete it</source>
        <translation>该程序是后台程序，请先将其从后台任务中移除再删除</translation>
    </message>
    <message>
        <source>Confirm to delete this program?</source>
        <translation>确认删除该程序？</translation>
    </message>
    <message>
        <source>Remove program failed: %1</source>
        <translation>删除程序失败：%1</translation>
    </message>
    <message>
        <source>Import a program file</source>
        <translation>导入程序文件</translation>
    </message>
    <message>
        <source>Prog files (*.prog)</source>
        <translation>程序文件 (*.prog)</translation>
    </message>
    <message>
        <source>The program file already exists, please confirm to overwrite?</source>
        <translation>程序文件已存在，确认覆盖？</translation>
    </message>
    <message>
        <source>The program file %1 is successfully imported</source>
        <translation>程序文件%1导入成功</translation>
    </message>
    <message>
        <source>Failed to import the program file %1</source>
        <translation>导入程序文件%1失败</translation>
    </message>
    <message>
        <source>Export the program file</source>
        <translation>导出程序文件</translation>
    </message>
    <message>
        <source>The program file %1 is successfully exported into %2</source>
        <translation>程序文件%1已导出到%2</translation>
    </message>
    <message>
        <source>Failed to export the program file %1</source>
        <translation>导出程序文件%1失败</translation>
    </message>
</context>
<context>
    <name>ProgManagerNaviForm</name>
    <message>
        <source>Closing the program in remote mode is not allowed</source>
        <translation>远程模式下不允许关闭程序</translation>
    </message>
    <message>
        <source>Close Program</source>
        <translation>关闭程序</translation>
    </message>
    <message>
        <source>Confirm to close the program?</source>
        <translation>确认关闭程序？</translation>
    </message>
    <message>
        <source>Failed to close the program</source>
        <translation>关闭程序失败</translation>
    </message>
</context>
<context>
    <name>ProgramEdits</name>
    <message>
        <source>Insert below failed</source>
        <translation>向下插入失败</translation>
    </message>
    <message>
        <source>There is no free point for a new move</source>
        <translation>没有空闲的点位可供新的运动指令使用</translation>
    </message>
    <message>
        <source>The last line can not be operated</source>
        <translation>不能对最后一行进行操作</translation>
    </message>
    <message>
        <source>Comment line failed</source>
        <translation>注释行失败</translation>
    </message>
    <message>
        <source>Selected lines cannot be moved down</source>
        <translation>所选行不能下移</translation>
    </message>
    <message>
        <source>Selected lines cannot be moved up</source>
        <translation>所选行不能上移</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Confirm to delete the selected line(s)?</source>
        <translation>确认删除所选行？</translation>
    </message>
    <message>
        <source>Failed to delete line</source>
        <translation>删除行失败</translation>
    </message>
    <message>
        <source>Insert above failed</source>
        <translation>向上插入失败</translation>
    </message>
    <message>
        <source>Failed to get global point %1</source>
        <translation>获取全局点%1失败</translation>
    </message>
    <message>
        <source>Failed to get local point %1</source>
        <translation>获取局部点%1失败</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>示教</translation>
    </message>
    <message>
        <source>Confirm to teach the point?</source>
        <translation>确认示教该点？</translation>
    </message>
    <message>
        <source>Modifying global variables may affect other subroutines, confirm to teach the global point?</source>
        <translation>修改全局变量可能影响其他子程序，确认示教该全局点？</translation>
    </message>
    <message>
        <source>The current point will be automatically set to the joint type, please confirm to teach the point?</source>
        <translation>当前点将自动设为关节类型，确认示教该点？</translation>
    </message>
    <message>
        <source>The current point will be automatically set to the cartesian type, please confirm to teach the point?</source>
        <translation>当前点将自动设为笛卡尔类型，确认示教该点？</translation>
    </message>
    <message>
        <source>Point %1</source>
        <translation>点%1</translation>
    </message>
    <message>
        <source>Select the point to update</source>
        <translation>选择要更新的点</translation>
    </message>
    <message>
        <source>Global point P[%1] is updated</source>
        <translation>全局点P[%1]已更新</translation>
    </message>
    <message>
        <source>Local point LP[%1] is updated</source>
        <translation>局部点LP[%1]已更新</translation>
    </message>
    <message>
        <source>Failed to update the point constant in Line %1</source>
        <translation>更新第%1行的点位常量失败</translation>
    </message>
    <message>
        <source>The point constant in Line %1 is updated</source>
        <translation>第%1行的点位常量已更新</translation>
    </message>
    <message>
        <source>Failed to get conveyor tracking info</source>
        <translation>获取传送带跟踪信息失败</translation>
    </message>
    <message>
        <source>CTP is updated</source>
        <translation>CTP已更新</translation>
    </message>
</context>
<context>
    <name>ProgramForm</name>
    <message>
        <source>Operation failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>示教</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Paste Above</source>
        <translation>向上粘贴</translation>
    </message>
    <message>
        <source>Paste Reverse</source>
        <translation>逆序粘贴</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Go to Top</source>
        <translation>转到顶部</translation>
    </message>
    <message>
        <source>Select Range</source>
        <translation>选择范围</translation>
    </message>
    <message>
        <source>Go to Bottom</source>
        <translation>转到底部</translation>
    </message>
    <message>
        <source>Multi Edit</source>
        <translation>批量编辑</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>编辑文本</translation>
    </message>
    <message>
        <source>PP to Main</source>
        <translation>指针到主程序</translation>
    </message>
    <message>
        <source>PP to Cursor</source>
        <translation>指针到光标</translation>
    </message>
    <message>
        <source>Cursor to PP</source>
        <translation>光标到指针</translation>
    </message>
    <message>
        <source>Locals</source>
        <translation>局部变量</translation>
    </message>
    <message>
        <source>Call Stack</source>
        <translation>调用栈</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标点</translation>
    </message>
    <message>
        <source>Step Forwards</source>
        <translation>单步前进</translation>
    </message>
    <message>
        <source>Step Backwards</source>
        <translation>单步后退</translation>
    </message>
    <message>
        <source>Uncomment</source>
        <translation>取消注释</translation>
    </message>
    <message>
        <source>Confirm to set program pointer to the beginning of the program?</source>
        <translation>确认将程序指针移到程序开头？</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>A line can be at most %1 bytes long</source>
        <translation>一行最多只能有%1个字节</translation>
    </message>
    <message>
        <source>The number of instructions has reached its maximum</source>
        <translation>指令数量已达上限</translation>
    </message>
    <message>
        <source>Failed to insert instruction</source>
        <translation>插入指令失败</translation>
    </message>
</context>
<context>
    <name>ProgramLineEditForm</name>
    <message>
        <source>Edit Text</source>
        <translation>编辑文本</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ProgramList</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Transfer Program</source>
        <translation>搬运程序</translation>
    </message>
    <message>
        <source>Load Program</source>
        <translation>上料程序</translation>
    </message>
    <message>
        <source>Unload Program</source>
        <translation>下料程序</translation>
    </message>
    <message>
        <source>Stand-alone Program</source>
        <translation>单机程序</translation>
    </message>
    <message>
        <source>Failed to set file&apos;s description</source>
        <translation>设置文件描述失败</translation>
    </message>
</context>
<context>
    <name>ProgramNewForm</name>
    <message>
        <source>The filename length must be less than 40 characters, with one Chinese character accounting for 3 characters</source>
        <translation>文件名长度必须小于40个字符，一个汉字占3个字符</translation>
    </message>
    <message>
        <source>File names can only contain numbers, letters and _-~()[]^$@</source>
        <translation>文件名只能包含数字、字母和_-~()[]^$@</translation>
    </message>
    <message>
        <source>File name already exists</source>
        <translation>文件名已存在</translation>
    </message>
    <message>
        <source>New Program</source>
        <translation>新建程序</translation>
    </message>
    <message>
        <source>Program Template</source>
        <translation>程序模板</translation>
    </message>
    <message>
        <source>Program Name</source>
        <translation>程序名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ProgramSaveAsForm</name>
    <message>
        <source>Save Program As</source>
        <translation>程序另存为</translation>
    </message>
    <message>
        <source>Current Name</source>
        <translation>当前名称</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>新名称</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>RangeFinderView</name>
    <message>
        <source>Reference Point(Not Set)</source>
        <translation>参考点（未设置）</translation>
    </message>
    <message>
        <source>DIS</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Range Finder</source>
        <translation>测距</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>示教</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>运动到点</translation>
    </message>
    <message>
        <source>Moving Distance(mm)</source>
        <translation>移动距离(mm)</translation>
    </message>
    <message>
        <source>Reference Point</source>
        <translation>参考点</translation>
    </message>
    <message>
        <source>Please teach the reference point first</source>
        <translation>请先示教参考点</translation>
    </message>
</context>
<context>
    <name>ReadFirstEditor</name>
    <message>
        <source>Data set %1 could not be read from the controller, so it is not saved</source>
        <translation>无法从控制器读取数据组%1，不予保存</translation>
    </message>
</context>
<context>
    <name>RecordsForm</name>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>The program is running and modifying parameters is not allowed</source>
        <translation>程序正在运行，不允许修改参数</translation>
    </message>
    <message>
        <source>Operation failed.</source>
        <translation>操作失败。</translation>
    </message>
</context>
<context>
    <name>RegistersForm</name>
    <message>
        <source>Registers</source>
        <translation>寄存器</translation>
    </message>
    <message>
        <source>System Register(SR)</source>
        <translation>系统寄存器(SR)</translation>
    </message>
    <message>
        <source>Register(R)</source>
        <translation>寄存器(R)</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please select a cell first</source>
        <translation>请先选择一个单元格</translation>
    </message>
    <message>
        <source>Data Format</source>
        <translation>数据格式</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>十进制</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>十六进制</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>二进制</translation>
    </message>
    <message>
        <source>Choose data format</source>
        <translation>选择数据格式</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>RegistersSettingsForm</name>
    <message>
        <source>Register Settings</source>
        <translation>寄存器设置</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>源</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Failed to get comm config</source>
        <translation>获取通讯配置失败</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>RevA</source>
        <translation>RevA</translation>
    </message>
    <message>
        <source>Retain register</source>
        <translation>保持寄存器</translation>
    </message>
    <message>
        <source>Mapping Enabled</source>
        <translation>映射使能</translation>
    </message>
    <message>
        <source>Connect Timeout(ms)</source>
        <translation>连接超时(ms)</translation>
    </message>
    <message>
        <source>Program List</source>
        <translation>程序列表</translation>
    </message>
    <message>
        <source>Register Mapping</source>
        <translation>寄存器映射</translation>
    </message>
    <message>
        <source>Select Program</source>
        <translation>选择程序</translation>
    </message>
    <message>
        <source>Select a program</source>
        <translation>选择一个程序</translation>
    </message>
    <message>
        <source>Edit SRC</source>
        <translation>编辑源</translation>
    </message>
    <message>
        <source>Edit DST</source>
        <translation>编辑目标</translation>
    </message>
    <message>
        <source>Edit Count</source>
        <translation>编辑数量</translation>
    </message>
    <message>
        <source>Select Dir</source>
        <translation>选择方向</translation>
    </message>
    <message>
        <source>Select Mapping Direction</source>
        <translation>选择映射方向</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>RemoteForm</name>
    <message>
        <source>Remote &amp; Jobs</source>
        <translation>远程与作业</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Exec Count</source>
        <translation>执行次数</translation>
    </message>
    <message>
        <source>Extra Job</source>
        <translation>额外作业</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Job%1</source>
        <translation>作业%1</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Executing</source>
        <translation>执行中</translation>
    </message>
    <message>
        <source>Reset Count</source>
        <translation>计数清零</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Reset Execution Count</source>
        <translation>清零执行次数</translation>
    </message>
    <message>
        <source>Confirm to reset the execution count of Job%1?</source>
        <translation>确认清零作业%1的执行次数？</translation>
    </message>
    <message>
        <source>Reset execution count successfully</source>
        <translation>执行次数清零成功</translation>
    </message>
    <message>
        <source>Failed to reset execution count</source>
        <translation>执行次数清零失败</translation>
    </message>
</context>
<context>
    <name>RemoteSettingsForm</name>
    <message>
        <source>Failed to get remote config</source>
        <translation>获取远程配置失败</translation>
    </message>
    <message>
        <source>Remote Settings</source>
        <translation>远程设置</translation>
    </message>
    <message>
        <source>Save remote config successfully</source>
        <translation>远程配置保存成功</translation>
    </message>
    <message>
        <source>Failed to save remote config</source>
        <translation>远程配置保存失败</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已使能</translation>
    </message>
    <message>
        <source>Disenable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Auto enable</source>
        <translation>自动使能</translation>
    </message>
    <message>
        <source>Remote enable</source>
        <translation>远程使能</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Main Program Launch</source>
        <translation>主程序启动</translation>
    </message>
    <message>
        <source>Job Scheduling Launch</source>
        <translation>作业调度启动</translation>
    </message>
    <message>
        <source>Remote Mode Speed(%)</source>
        <translation>远程模式速度(%)</translation>
    </message>
    <message>
        <source>Start Press Time(ms)</source>
        <translation>启动按压时间(ms)</translation>
    </message>
    <message>
        <source>DI</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>Enable servo</source>
        <translation>伺服使能</translation>
    </message>
    <message>
        <source>Clear error</source>
        <translation>清除错误</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>DO</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Servo enabled</source>
        <translation>伺服已使能</translation>
    </message>
    <message>
        <source>Program loaded</source>
        <translation>程序已加载</translation>
    </message>
    <message>
        <source>Program running</source>
        <translation>程序运行中</translation>
    </message>
    <message>
        <source>Main Program</source>
        <translation>主程序</translation>
    </message>
    <message>
        <source>Start DI</source>
        <translation>启动DI</translation>
    </message>
    <message>
        <source>Close DI</source>
        <translation>关闭DI</translation>
    </message>
    <message>
        <source>PP to Main DI</source>
        <translation>指针回主程序DI</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Input Signal</source>
        <translation>输入信号</translation>
    </message>
    <message>
        <source>Output Signal</source>
        <translation>输出信号</translation>
    </message>
    <message>
        <source>Select a program</source>
        <translation>选择程序</translation>
    </message>
</context>
<context>
    <name>ReplayForm</name>
    <message>
        <source>Replay</source>
        <translation>复现</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>The program is running and modifying parameters is not allowed</source>
        <translation>程序正在运行，不允许修改参数</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Import a record file</source>
        <translation>导入记录文件</translation>
    </message>
    <message>
        <source>Record files (*.rec)</source>
        <translation>记录文件 (*.rec)</translation>
    </message>
    <message>
        <source>Failed to import the record file %1</source>
        <translation>导入记录文件%1失败</translation>
    </message>
    <message>
        <source>Record file %1 is successfully imported</source>
        <translation>记录文件%1导入成功</translation>
    </message>
    <message>
        <source>Export the record file</source>
        <translation>导出记录文件</translation>
    </message>
    <message>
        <source>Failed to export the record file %1</source>
        <translation>导出记录文件%1失败</translation>
    </message>
    <message>
        <source>Record file %1 is successfully exported into %2</source>
        <translation>记录文件%1已成功导出到%2</translation>
    </message>
    <message>
        <source>Failed to open the record file</source>
        <translation>打开记录文件失败</translation>
    </message>
</context>
<context>
    <name>ReplayRecordForm</name>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Current Steps</source>
        <translation>当前步数</translation>
    </message>
    <message>
        <source>Total Steps</source>
        <translation>总步数</translation>
    </message>
    <message>
        <source>Play Progress</source>
        <translation>复现进度</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>开始记录</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>停止记录</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>复现</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>记录中</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>准备复现</translation>
    </message>
    <message>
        <source>Start to play</source>
        <translation>开始复现</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>复现中</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Record File %1*</source>
        <translation>记录文件 %1*</translation>
    </message>
    <message>
        <source>Record File %1</source>
        <translation>记录文件 %1</translation>
    </message>
    <message>
        <source>Closing the record file in remote mode is not allowed</source>
        <translation>远程模式下不允许关闭记录文件</translation>
    </message>
    <message>
        <source>Close Record file</source>
        <translation>关闭记录文件</translation>
    </message>
    <message>
        <source>Confirm to close the record file?</source>
        <translation>确认关闭记录文件？</translation>
    </message>
    <message>
        <source>Failed to close the record file</source>
        <translation>关闭记录文件失败</translation>
    </message>
</context>
<context>
    <name>RestoreForm</name>
    <message>
        <source>Restore System</source>
        <translation>恢复系统</translation>
    </message>
    <message>
        <source>Browse and select backup folder, then press Restore.</source>
        <translation>浏览并选择备份文件夹，然后按“恢复”。</translation>
    </message>
    <message>
        <source>Backup folder</source>
        <translation>备份文件夹</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>SoftPLC Files</source>
        <translation>软PLC文件</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>Zero Infomation</source>
        <translation>零点信息</translation>
    </message>
    <message>
        <source>Robot Calibration Data</source>
        <translation>机器人标定数据</translation>
    </message>
    <message>
        <source>Restore content</source>
        <translation>恢复内容</translation>
    </message>
    <message>
        <source>Select the folder that contains system backup</source>
        <translation>选择包含系统备份的文件夹</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Please select a valid directory</source>
        <translation>请选择有效的目录</translation>
    </message>
    <message>
        <source>Backup folder does not exist!</source>
        <translation>备份文件夹不存在！</translation>
    </message>
    <message>
        <source>Please select the type of files you need to recover!</source>
        <translation>请选择需要恢复的文件类型！</translation>
    </message>
</context>
<context>
    <name>RestoreJob</name>
    <message>
        <source>Directory %1 does not exist</source>
        <translation>目录%1不存在</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>文件%1不存在</translation>
    </message>
    <message>
        <source>File %1 cannot be read</source>
        <translation>文件%1无法读取</translation>
    </message>
    <message>
        <source>Failed to copy file %1</source>
        <translation>复制文件%1失败</translation>
    </message>
    <message>
        <source>Restore system</source>
        <translation>恢复系统</translation>
    </message>
    <message>
        <source>The system recovery is successful,
please restart the system</source>
        <translation>系统恢复成功，
请重启系统</translation>
    </message>
    <message>
        <source>Recovery failed, please see the log window for details</source>
        <translation>恢复失败，详情请查看日志窗口</translation>
    </message>
    <message>
        <source>Checking files...</source>
        <translation>正在检查文件...</translation>
    </message>
    <message>
        <source>Backuping all files...</source>
        <translation>正在备份所有文件...</translation>
    </message>
    <message>
        <source>Failed to backup files</source>
        <translation>备份文件失败</translation>
    </message>
    <message>
        <source>Restoring program files...</source>
        <translation>正在恢复程序文件...</translation>
    </message>
    <message>
        <source>Failed to clear program folder</source>
        <translation>清空程序文件夹失败</translation>
    </message>
    <message>
        <source>Restoring plc files...</source>
        <translation>正在恢复PLC文件...</translation>
    </message>
    <message>
        <source>Failed to clear plc folder</source>
        <translation>清空PLC文件夹失败</translation>
    </message>
    <message>
        <source>Restoring config files...</source>
        <translation>正在恢复配置文件...</translation>
    </message>
    <message>
        <source>Failed to clear config folder</source>
        <translation>清空配置文件夹失败</translation>
    </message>
    <message>
        <source>Restoring origin file...</source>
        <translation>正在恢复零点文件...</translation>
    </message>
    <message>
        <source>Restoring robot calib file...</source>
        <translation>正在恢复机器人标定文件...</translation>
    </message>
    <message>
        <source>Failed to copy file to controller</source>
        <translation>复制文件到控制器失败</translation>
    </message>
    <message>
        <source>Syncing files...</source>
        <translation>正在同步文件...</translation>
    </message>
</context>
<context>
    <name>RobotForm</name>
    <message>
        <source>Robot</source>
        <translation>机器人</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>User Coordinates</source>
        <translation>用户坐标系</translation>
    </message>
    <message>
        <source>Loads</source>
        <translation>负载</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>本体</translation>
    </message>
    <message>
        <source>External Axis</source>
        <translation>外部轴</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>基座</translation>
    </message>
    <message>
        <source>Motion Config</source>
        <translation>运动配置</translation>
    </message>
    <message>
        <source>Zero &amp; Home</source>
        <translation>零位与原点</translation>
    </message>
    <message>
        <source>Interfere Zone</source>
        <translation>干涉区</translation>
    </message>
    <message>
        <source>Confirm to exit the tool calibration form?</source>
        <translation>确定要退出工具标定吗？</translation>
    </message>
    <message>
        <source>Confirm to exit the user calibration form?</source>
        <translation>确定要退出用户坐标系标定吗？</translation>
    </message>
    <message>
        <source>Exit Calibration</source>
        <translation>退出标定</translation>
    </message>
</context>
<context>
    <name>RobotSystemForm</name>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>I/O</source>
        <translation>I/O</translation>
    </message>
</context>
<context>
    <name>RobotTypes</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>%1(mm)</source>
        <translation>%1(mm)</translation>
    </message>
    <message>
        <source>Max value of the sum of Axis 2/3 angles(deg)</source>
        <translation>2/3轴角度之和最大值(deg)</translation>
    </message>
    <message>
        <source>Min value of the sum of Axis 2/3 angles(deg)</source>
        <translation>2/3轴角度之和最小值(deg)</translation>
    </message>
    <message>
        <source>Max angle between Axis 2 and Axis 3(deg)</source>
        <translation>2轴与3轴最大夹角(deg)</translation>
    </message>
    <message>
        <source>Min angle between Axis 2 and Axis 3(deg)</source>
        <translation>2轴与3轴最小夹角(deg)</translation>
    </message>
    <message>
        <source>Z3 max(mm)</source>
        <translation>Z3最大值(mm)</translation>
    </message>
    <message>
        <source>Z3 min(mm)</source>
        <translation>Z3最小值(mm)</translation>
    </message>
</context>
<context>
    <name>RoleSelectForm</name>
    <message>
        <source>Select Robot Role</source>
        <translation>选择机器人角色</translation>
    </message>
    <message>
        <source>Failed to change robot role to %1</source>
        <translation>更改机器人角色为%1失败</translation>
    </message>
    <message>
        <source>Robot role is changed to %1</source>
        <translation>机器人角色已更改为%1</translation>
    </message>
</context>
<context>
    <name>S7Form</name>
    <message>
        <source>Siemens S7</source>
        <translation>西门子S7</translation>
    </message>
    <message>
        <source>Local IP Addr</source>
        <translation>本地IP地址</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
</context>
<context>
    <name>S7SettingsForm</name>
    <message>
        <source>Siemens S7 Settings</source>
        <translation>西门子S7设置</translation>
    </message>
    <message>
        <source>Failed to get comm config</source>
        <translation>获取通讯配置失败</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已使能</translation>
    </message>
    <message>
        <source>Local IP Addr</source>
        <translation>本地IP地址</translation>
    </message>
</context>
<context>
    <name>ScriptEngineProxy</name>
    <message>
        <source>Failed to close program</source>
        <translation>关闭程序失败</translation>
    </message>
    <message>
        <source>Please stop draggo, then try again</source>
        <translation>请先停止拖动示教，然后重试</translation>
    </message>
    <message>
        <source>Please enable the system, then try again</source>
        <translation>请先使能系统，然后重试</translation>
    </message>
    <message>
        <source>Please open a program first</source>
        <translation>请先打开一个程序</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>TCP is different from where it was before the program was paused!
 Please confirm to start the program?</source>
        <translation>TCP与程序暂停前的位置不同！
确定要启动程序吗？</translation>
    </message>
    <message>
        <source>The program backup information is cleared,
 Robot Pointer is not the same as before the pause!
 Please confirm to start the program?</source>
        <translation>程序的备份信息已清除，
机器人指针与暂停前不同！
确定要启动程序吗？</translation>
    </message>
    <message>
        <source>Operation failed, please check and retry</source>
        <translation>操作失败，请检查后重试</translation>
    </message>
    <message>
        <source>Failed to set program pointer %1</source>
        <translation>无法将程序指针设到第%1行</translation>
    </message>
    <message>
        <source>Failed to pptomain</source>
        <translation>程序指针返回主程序失败</translation>
    </message>
</context>
<context>
    <name>SearchConfigForm</name>
    <message>
        <source>Search Config</source>
        <translation>寻位配置</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Search Direction Coordination</source>
        <translation>寻位方向坐标系</translation>
    </message>
    <message>
        <source>Max Error(mm)</source>
        <translation>最大误差(mm)</translation>
    </message>
    <message>
        <source>Search Feedback DI</source>
        <translation>寻位反馈DI</translation>
    </message>
    <message>
        <source>Search Distance(mm)</source>
        <translation>寻位距离(mm)</translation>
    </message>
    <message>
        <source>Search Speed(mm/s)</source>
        <translation>寻位速度(mm/s)</translation>
    </message>
    <message>
        <source>Return Enabled</source>
        <translation>回退使能</translation>
    </message>
    <message>
        <source>Return Distance(mm)</source>
        <translation>回退距离(mm)</translation>
    </message>
    <message>
        <source>Return Speed(mm/s)</source>
        <translation>回退速度(mm/s)</translation>
    </message>
    <message>
        <source>Return Zone(mm)</source>
        <translation>回退转弯区(mm)</translation>
    </message>
    <message>
        <source>Search Datas</source>
        <translation>寻位数据</translation>
    </message>
</context>
<context>
    <name>SearchDatasForm</name>
    <message>
        <source>Search[%1] - Search Datas</source>
        <translation>寻位[%1] - 寻位数据</translation>
    </message>
    <message>
        <source>Base Ready</source>
        <translation>基准就绪</translation>
    </message>
    <message>
        <source>Base Frame</source>
        <translation>基准坐标</translation>
    </message>
    <message>
        <source>Current Frame</source>
        <translation>当前坐标</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Confirm to reset the search data?</source>
        <translation>确定复位该寻位数据？</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>全部复位</translation>
    </message>
    <message>
        <source>Confirm to reset all the search data?</source>
        <translation>确定复位全部寻位数据？</translation>
    </message>
    <message>
        <source>All search data has been reset</source>
        <translation>全部寻位数据已复位</translation>
    </message>
    <message>
        <source>Failed to reset all search data</source>
        <translation>复位全部寻位数据失败</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>SearchForm</name>
    <message>
        <source>Search &amp; Offset</source>
        <translation>寻位与偏移</translation>
    </message>
    <message>
        <source>Search Config</source>
        <translation>寻位配置</translation>
    </message>
</context>
<context>
    <name>SensorCalibrateForm</name>
    <message>
        <source>Sensor Calibration</source>
        <translation>传感器标定</translation>
    </message>
    <message>
        <source>Move TCP to a reference point to record the first point; Move TCP to make the laser line pass through the reference point at different heights and laser segmentation ratios and record six points</source>
        <translation>移动TCP到参考点记录第一个点；移动TCP使激光线在不同高度和不同激光分割比例下经过参考点，记录六个点</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>TCP Frame</source>
        <translation>TCP坐标</translation>
    </message>
    <message>
        <source>Sensor Pos</source>
        <translation>传感器位置</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>Sensor Point %1</source>
        <translation>传感器点%1</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Confirm to remove all items?</source>
        <translation>确定删除全部？</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>示教</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>移至</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please select a row first</source>
        <translation>请先选择一行</translation>
    </message>
    <message>
        <source>Failed to get the current position</source>
        <translation>获取当前位置失败</translation>
    </message>
    <message>
        <source>Failed to get the sensor state</source>
        <translation>获取传感器状态失败</translation>
    </message>
    <message>
        <source>No weld joint found</source>
        <translation>未找到焊缝</translation>
    </message>
    <message>
        <source>The selected point is empty</source>
        <translation>所选点为空</translation>
    </message>
    <message>
        <source>All the points should be teached first</source>
        <translation>请先示教全部点</translation>
    </message>
    <message>
        <source>Failed to calibrate the sensor. Please confirm and retry</source>
        <translation>传感器标定失败，请确认后重试</translation>
    </message>
    <message>
        <source>Calibration error is %1mm, confirm to save?</source>
        <translation>标定误差为%1mm，确定保存？</translation>
    </message>
    <message>
        <source>Failed to get the sensor data</source>
        <translation>获取传感器数据失败</translation>
    </message>
    <message>
        <source>Failed to save the sensor data</source>
        <translation>保存传感器数据失败</translation>
    </message>
</context>
<context>
    <name>SensorTrackForm</name>
    <message>
        <source>Sensor Track</source>
        <translation>传感器跟踪</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Sensor Y(mm)</source>
        <translation>传感器Y(mm)</translation>
    </message>
    <message>
        <source>Sensor Z(mm)</source>
        <translation>传感器Z(mm)</translation>
    </message>
    <message>
        <source>Track Data</source>
        <translation>跟踪数据</translation>
    </message>
    <message>
        <source>Search Data</source>
        <translation>寻位数据</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>传感器</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Sensor On</source>
        <translation>传感器开</translation>
    </message>
    <message>
        <source>Sensor Off</source>
        <translation>传感器关</translation>
    </message>
    <message>
        <source>Search On</source>
        <translation>寻位开</translation>
    </message>
    <message>
        <source>Search Off</source>
        <translation>寻位关</translation>
    </message>
    <message>
        <source>Track On</source>
        <translation>跟踪开</translation>
    </message>
    <message>
        <source>Track Off</source>
        <translation>跟踪关</translation>
    </message>
    <message>
        <source>Set Joint Num</source>
        <translation>设置焊缝号</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>初始化</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>SearchOn</source>
        <translation>寻位中</translation>
    </message>
    <message>
        <source>TrackOn</source>
        <translation>跟踪中</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Set Joint No.</source>
        <translation>设置焊缝号</translation>
    </message>
</context>
<context>
    <name>SensordataForm</name>
    <message>
        <source>Sensor Data</source>
        <translation>传感器数据</translation>
    </message>
    <message>
        <source>Failed to get the sensor data</source>
        <translation>获取传感器数据失败</translation>
    </message>
    <message>
        <source>The sensor data saved successfully</source>
        <translation>传感器数据保存成功</translation>
    </message>
    <message>
        <source>Failed to save the sensor data</source>
        <translation>保存传感器数据失败</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>协议</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口号</translation>
    </message>
    <message>
        <source>Timeout(ms)</source>
        <translation>超时(ms)</translation>
    </message>
    <message>
        <source>Sample Rate(Hz)</source>
        <translation>采样频率(Hz)</translation>
    </message>
    <message>
        <source>Joint Num After Sensor On</source>
        <translation>传感器开启后焊缝号</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>SerialPortEditForm</name>
    <message>
        <source>Serial Port %1</source>
        <translation>串口%1</translation>
    </message>
    <message>
        <source>Failed to get the serial port infomation</source>
        <translation>获取串口信息失败</translation>
    </message>
    <message>
        <source>The serial port %1 information is successfully modified</source>
        <translation>串口%1信息修改成功</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Serial Type</source>
        <translation>串口类型</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>校验</translation>
    </message>
    <message>
        <source>None Pairty</source>
        <translation>无校验</translation>
    </message>
    <message>
        <source>Odd Pairty</source>
        <translation>奇校验</translation>
    </message>
    <message>
        <source>Even Pairty</source>
        <translation>偶校验</translation>
    </message>
    <message>
        <source>Data Bit</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Stop Bit</source>
        <translation>停止位</translation>
    </message>
</context>
<context>
    <name>SerialPortsForm</name>
    <message>
        <source>Serial Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>ServerStatusPage</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Client Count</source>
        <translation>客户端数</translation>
    </message>
    <message>
        <source>Cycle Time(ms)</source>
        <translation>周期(ms)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>SetEncoderValuesForm</name>
    <message>
        <source>Set Encoder Values</source>
        <translation>设置编码器值</translation>
    </message>
    <message>
        <source>Multi-Lap Value</source>
        <translation>多圈值</translation>
    </message>
    <message>
        <source>Lap Value</source>
        <translation>单圈值</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>回原点</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Failed to get joint origin</source>
        <translation>获取关节原点失败</translation>
    </message>
    <message>
        <source>Robot Home</source>
        <translation>机器人原点</translation>
    </message>
    <message>
        <source>Ext Home</source>
        <translation>外部轴原点</translation>
    </message>
    <message>
        <source>Base Home</source>
        <translation>基座原点</translation>
    </message>
    <message>
        <source>All Home</source>
        <translation>全部原点</translation>
    </message>
    <message>
        <source>Please select one joint at least</source>
        <translation>请至少选择一个关节</translation>
    </message>
    <message>
        <source>Confirm to set encoder values?</source>
        <translation>确定设置编码器值？</translation>
    </message>
    <message>
        <source>Failed to set encoder values</source>
        <translation>设置编码器值失败</translation>
    </message>
    <message>
        <source>Set encoder values successfully</source>
        <translation>编码器值设置成功</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Backup and Restore</source>
        <translation>备份与恢复</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>Shortcuts</name>
    <message>
        <source>Arc Test</source>
        <translation>起弧测试</translation>
    </message>
    <message>
        <source>Weld Enbl</source>
        <translation>焊接使能</translation>
    </message>
    <message>
        <source>Weld Dis</source>
        <translation>焊接禁止</translation>
    </message>
    <message>
        <source>Coll Resl</source>
        <translation>碰撞解除</translation>
    </message>
    <message>
        <source>Wirefeed</source>
        <translation>送丝</translation>
    </message>
    <message>
        <source>Wirefeed Backward</source>
        <translation>退丝</translation>
    </message>
    <message>
        <source>Gas Test</source>
        <translation>检气</translation>
    </message>
    <message>
        <source>Stmp Enbl</source>
        <translation>冲压使能</translation>
    </message>
    <message>
        <source>Stmp Dis</source>
        <translation>冲压禁止</translation>
    </message>
    <message>
        <source>The program is running and modifying parameters is not allowed.</source>
        <translation>程序正在运行，不允许修改参数。</translation>
    </message>
</context>
<context>
    <name>StSearchdataForm</name>
    <message>
        <source>Sensor Search Data</source>
        <translation>传感器寻位数据</translation>
    </message>
    <message>
        <source>Searchdata[%1] saved successfully</source>
        <translation>寻位数据[%1]保存成功</translation>
    </message>
    <message>
        <source>Failed to save Searchdata[%1]</source>
        <translation>保存寻位数据[%1]失败</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Joint Num</source>
        <translation>焊缝号</translation>
    </message>
    <message>
        <source>Search Type</source>
        <translation>寻位类型</translation>
    </message>
    <message>
        <source>Poition</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Detect Count</source>
        <translation>检测次数</translation>
    </message>
    <message>
        <source>Y Bias(mm)</source>
        <translation>Y偏置(mm)</translation>
    </message>
    <message>
        <source>Z Bias(mm)</source>
        <translation>Z偏置(mm)</translation>
    </message>
    <message>
        <source>Search Frame</source>
        <translation>寻位坐标系</translation>
    </message>
    <message>
        <source>USER FRAME</source>
        <translation>用户坐标系</translation>
    </message>
    <message>
        <source>SENSOR FRAME</source>
        <translation>传感器坐标系</translation>
    </message>
    <message>
        <source>TOOL FRAME</source>
        <translation>工具坐标系</translation>
    </message>
    <message>
        <source>Error Handle</source>
        <translation>错误处理</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Retry Count</source>
        <translation>重试次数</translation>
    </message>
    <message>
        <source>Retry Direction</source>
        <translation>重试方向</translation>
    </message>
    <message>
        <source>Retry Distance(mm)</source>
        <translation>重试距离(mm)</translation>
    </message>
    <message>
        <source>Dyn Search Enabled</source>
        <translation>动态寻位使能</translation>
    </message>
    <message>
        <source>Dyn Search Distance(mm)</source>
        <translation>动态寻位距离(mm)</translation>
    </message>
    <message>
        <source>Dyn Search Speed(mm/s)</source>
        <translation>动态寻位速度(mm/s)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>StTrackdataForm</name>
    <message>
        <source>Track Data</source>
        <translation>跟踪数据</translation>
    </message>
    <message>
        <source>Trackdata[%1] saved successfully</source>
        <translation>跟踪数据[%1]保存成功</translation>
    </message>
    <message>
        <source>Failed to save Trackdata[%1]</source>
        <translation>保存跟踪数据[%1]失败</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Joint Num</source>
        <translation>焊缝号</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Y Bias(mm)</source>
        <translation>Y偏置(mm)</translation>
    </message>
    <message>
        <source>Z Bias(mm)</source>
        <translation>Z偏置(mm)</translation>
    </message>
    <message>
        <source>Tack Filter Enabled</source>
        <translation>定位焊滤波使能</translation>
    </message>
    <message>
        <source>Tack Max Error(mm)</source>
        <translation>定位焊最大误差(mm)</translation>
    </message>
    <message>
        <source>Tack Length(mm)</source>
        <translation>定位焊长度(mm)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>End Detect Enabled</source>
        <translation>终点检测使能</translation>
    </message>
    <message>
        <source>End Detect DO</source>
        <translation>终点检测DO</translation>
    </message>
    <message>
        <source>Start Distance(mm)</source>
        <translation>起始距离(mm)</translation>
    </message>
    <message>
        <source>End Offset(mm)</source>
        <translation>终点偏移(mm)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>StampingForm</name>
    <message>
        <source>Stamping</source>
        <translation>冲压</translation>
    </message>
    <message>
        <source>Picking is allowed</source>
        <translation>允许取件</translation>
    </message>
    <message>
        <source>Placing is allowed</source>
        <translation>允许放件</translation>
    </message>
    <message>
        <source>TDC</source>
        <translation>上死点</translation>
    </message>
    <message>
        <source>Stamp Signal</source>
        <translation>冲压信号</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Stamping I/O</source>
        <translation>冲压I/O</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Cycle Time:%1s</source>
        <translation>节拍:%1s</translation>
    </message>
    <message>
        <source>PPM:%1</source>
        <translation>每分钟件数:%1</translation>
    </message>
    <message>
        <source>Output:%1/%2</source>
        <translation>产量:%1/%2</translation>
    </message>
</context>
<context>
    <name>StampingIOForm</name>
    <message>
        <source>Signal</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>Stamping I/O</source>
        <translation>冲压I/O</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Object Attached</source>
        <translation>工件已吸附</translation>
    </message>
    <message>
        <source>Prev Press TDC</source>
        <translation>上一台压机上死点</translation>
    </message>
    <message>
        <source>Press TDC</source>
        <translation>压机上死点</translation>
    </message>
    <message>
        <source>Press Single Mode</source>
        <translation>压机单次模式</translation>
    </message>
    <message>
        <source>Press EStop</source>
        <translation>压机急停</translation>
    </message>
    <message>
        <source>Prev Robot EStop</source>
        <translation>上一台机器人急停</translation>
    </message>
    <message>
        <source>Press2 TDC</source>
        <translation>压机2上死点</translation>
    </message>
    <message>
        <source>Press2 Single Mode</source>
        <translation>压机2单次模式</translation>
    </message>
    <message>
        <source>Press2 EStop</source>
        <translation>压机2急停</translation>
    </message>
    <message>
        <source>Pick Valve</source>
        <translation>取件阀</translation>
    </message>
    <message>
        <source>Press Stamp</source>
        <translation>压机冲压</translation>
    </message>
    <message>
        <source>Next Robot EStop</source>
        <translation>下一台机器人急停</translation>
    </message>
    <message>
        <source>Press2 Stamp</source>
        <translation>压机2冲压</translation>
    </message>
</context>
<context>
    <name>StampingOutputForm</name>
    <message>
        <source>Stamping Output</source>
        <translation>冲压产量</translation>
    </message>
    <message>
        <source>Scheduled Output</source>
        <translation>计划产量</translation>
    </message>
    <message>
        <source>Current Output</source>
        <translation>当前产量</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>StampingSettingsForm</name>
    <message>
        <source>Failed to get stamping config</source>
        <translation>获取冲压配置失败</translation>
    </message>
    <message>
        <source>Failed to set stamping config</source>
        <translation>设置冲压配置失败</translation>
    </message>
    <message>
        <source>Scheduled output must be greater than or equals to 0</source>
        <translation>计划产量必须大于或等于0</translation>
    </message>
    <message>
        <source>Stamping Settings</source>
        <translation>冲压设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>多台</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>一元化</translation>
    </message>
    <message>
        <source>1V2</source>
        <translation>一拖二</translation>
    </message>
    <message>
        <source>Comm</source>
        <translation>通讯</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>使能</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message>
        <source>Head</source>
        <translation>首台</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中间</translation>
    </message>
    <message>
        <source>Tail</source>
        <translation>末台</translation>
    </message>
    <message>
        <source>Comm Type</source>
        <translation>通讯类型</translation>
    </message>
    <message>
        <source>MODBUS/TCP</source>
        <translation>MODBUS/TCP</translation>
    </message>
    <message>
        <source>CAN</source>
        <translation>CAN</translation>
    </message>
    <message>
        <source>Host IP Addr</source>
        <translation>主机IP地址</translation>
    </message>
    <message>
        <source>Prev Id</source>
        <translation>上一台号</translation>
    </message>
    <message>
        <source>Local Id</source>
        <translation>本机号</translation>
    </message>
    <message>
        <source>Next Id</source>
        <translation>下一台号</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Lifting Acc(%)</source>
        <translation>提升加速度(%)</translation>
    </message>
    <message>
        <source>Max Linear Speed(%)</source>
        <translation>最大直线速度(%)</translation>
    </message>
    <message>
        <source>First Model Speed(%)</source>
        <translation>首模速度(%)</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Stamp Resp Time(ms)</source>
        <translation>冲压响应时间(ms)</translation>
    </message>
    <message>
        <source>Stamp Cycle Time(ms)</source>
        <translation>冲压周期(ms)</translation>
    </message>
    <message>
        <source>Restamp Check Time(ms)</source>
        <translation>连冲检测时间(ms)</translation>
    </message>
    <message>
        <source>Stamp2 Resp Time(ms)</source>
        <translation>压机2冲压响应时间(ms)</translation>
    </message>
    <message>
        <source>Stamp2 Cycle Time(ms)</source>
        <translation>压机2冲压周期(ms)</translation>
    </message>
    <message>
        <source>Restamp2 Check Time(ms)</source>
        <translation>压机2连冲检测时间(ms)</translation>
    </message>
    <message>
        <source>Pick Timeout(ms)</source>
        <translation>取件超时(ms)</translation>
    </message>
    <message>
        <source>Place Timeout(ms)</source>
        <translation>放件超时(ms)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Initializing EtherCAT</source>
        <translation>正在初始化EtherCAT</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>未使能</translation>
    </message>
    <message>
        <source>Disabling</source>
        <translation>正在下使能</translation>
    </message>
    <message>
        <source>Enabling</source>
        <translation>正在使能</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已使能</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>运动中</translation>
    </message>
    <message>
        <source>Stopping</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>Emergency Stop</source>
        <translation>急停</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>拖动</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>抱闸</translation>
    </message>
    <message>
        <source>T%1</source>
        <translation>T%1</translation>
    </message>
    <message>
        <source>U%1</source>
        <translation>U%1</translation>
    </message>
    <message>
        <source>L%1</source>
        <translation>L%1</translation>
    </message>
    <message>
        <source>FWD</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>BWD</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The program is running and cannot switch the load</source>
        <translation>程序正在运行，无法切换负载</translation>
    </message>
    <message>
        <source>Axis Coordination</source>
        <translation>协同轴</translation>
    </message>
    <message>
        <source>Coordinate System</source>
        <translation>坐标系</translation>
    </message>
    <message>
        <source>Select User Coordinate</source>
        <translation>选择用户坐标系</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>负载</translation>
    </message>
    <message>
        <source>Direction of step</source>
        <translation>单步方向</translation>
    </message>
</context>
<context>
    <name>StepButtonSelectForm</name>
    <message>
        <source>Select Step Button Manner</source>
        <translation>选择单步按键方式</translation>
    </message>
    <message>
        <source>Press and Hold</source>
        <translation>按住</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>单击</translation>
    </message>
    <message>
        <source>Failed to change step button manner to %1</source>
        <translation>将单步按键方式改为%1失败</translation>
    </message>
    <message>
        <source>Step button manner is changed to %1</source>
        <translation>单步按键方式已改为%1</translation>
    </message>
</context>
<context>
    <name>SystemInfoForm</name>
    <message>
        <source>Base X</source>
        <translation>基座X</translation>
    </message>
    <message>
        <source>Base Y</source>
        <translation>基座Y</translation>
    </message>
    <message>
        <source>Base Z</source>
        <translation>基座Z</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>系统信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Joint Limits</source>
        <translation>关节限位</translation>
    </message>
    <message>
        <source>Axis</source>
        <translation>轴</translation>
    </message>
    <message>
        <source>Joint vel</source>
        <translation>关节速度</translation>
    </message>
    <message>
        <source>(deg/s|mm/s)</source>
        <translation>(°/s|mm/s)</translation>
    </message>
    <message>
        <source>Motor vel</source>
        <translation>电机速度</translation>
    </message>
    <message>
        <source>(r/m)</source>
        <translation>(转/分)</translation>
    </message>
    <message>
        <source>Motor torque</source>
        <translation>电机转矩</translation>
    </message>
    <message>
        <source>(%)</source>
        <translation>(%)</translation>
    </message>
    <message>
        <source>Load Rate</source>
        <translation>负载率</translation>
    </message>
    <message>
        <source>DC Err</source>
        <translation>DC误差</translation>
    </message>
    <message>
        <source>CRC Err</source>
        <translation>CRC错误</translation>
    </message>
    <message>
        <source>Rx Err</source>
        <translation>接收错误</translation>
    </message>
    <message>
        <source>Rt Err</source>
        <translation>时钟错误</translation>
    </message>
    <message>
        <source>LK Err</source>
        <translation>链路错误</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Cur cycle time</source>
        <translation>当前周期</translation>
    </message>
    <message>
        <source>Max cycle time</source>
        <translation>最大周期</translation>
    </message>
    <message>
        <source>Min cycle time</source>
        <translation>最小周期</translation>
    </message>
    <message>
        <source>Cur exec time</source>
        <translation>当前执行时间</translation>
    </message>
    <message>
        <source>Max exec time</source>
        <translation>最大执行时间</translation>
    </message>
    <message>
        <source>Min exec time</source>
        <translation>最小执行时间</translation>
    </message>
    <message>
        <source>Live time</source>
        <translation>运行时长</translation>
    </message>
    <message>
        <source>Current run time</source>
        <translation>本次运行时间</translation>
    </message>
    <message>
        <source>Run time after poweron</source>
        <translation>上电后运行时间</translation>
    </message>
    <message>
        <source>Cycle count</source>
        <translation>循环次数</translation>
    </message>
    <message>
        <source>Pause count</source>
        <translation>暂停次数</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>主站</translation>
    </message>
    <message>
        <source>%1day</source>
        <translation>%1天</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1小时</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1分</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>运动</translation>
    </message>
    <message>
        <source>App(8ms)</source>
        <translation>应用(8ms)</translation>
    </message>
    <message>
        <source>App(2ms)</source>
        <translation>应用(2ms)</translation>
    </message>
</context>
<context>
    <name>SystemUpdateForm</name>
    <message>
        <source>System Update</source>
        <translation>系统升级</translation>
    </message>
    <message>
        <source>Update Software</source>
        <translation>更新软件</translation>
    </message>
    <message>
        <source>Update Plugin</source>
        <translation>更新插件</translation>
    </message>
    <message>
        <source>Update Company Identity</source>
        <translation>更新公司标识</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>I/O</source>
        <translation>I/O</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>机器人</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>监视</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>点动</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>TablePage</name>
    <message>
        <source>Please select a row first</source>
        <translation>请先选择一行</translation>
    </message>
</context>
<context>
    <name>TeachPointsPage</name>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>示教</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>运动到点</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Confirm to remove all point information?</source>
        <translation>确定要删除所有点位信息吗？</translation>
    </message>
    <message>
        <source>All the points should be teached first</source>
        <translation>请先示教所有点</translation>
    </message>
    <message>
        <source>Failed to teach current point</source>
        <translation>示教当前点失败</translation>
    </message>
    <message>
        <source>The selected point is empty</source>
        <translation>所选的点为空</translation>
    </message>
</context>
<context>
    <name>ToolCalibrate12pForm</name>
    <message>
        <source>Joint Zero and Tool[%1] Calibration</source>
        <translation>关节零位与工具[%1]标定</translation>
    </message>
    <message>
        <source>Teach 4 points, and the system will calculate joint zero and TCP position automatically</source>
        <translation>示教4个点，系统将自动计算关节零位和TCP位置</translation>
    </message>
    <message>
        <source>Teach 12 points, and the system will calculate joint zero and TCP position automatically</source>
        <translation>示教12个点，系统将自动计算关节零位和TCP位置</translation>
    </message>
    <message>
        <source>The TCP calibration error is %1mm,
</source>
        <translation>TCP标定误差为%1mm，
</translation>
    </message>
    <message>
        <source>The zero compensation value of each axis is as follows:
</source>
        <translation>各轴零位补偿值如下：
</translation>
    </message>
    <message>
        <source>    J%1: %2 mm
</source>
        <translation>    J%1: %2 mm
</translation>
    </message>
    <message>
        <source>    J%1: %2 deg
</source>
        <translation>    J%1: %2 deg
</translation>
    </message>
    <message>
        <source>
Confirm to save?</source>
        <translation>
确定保存？</translation>
    </message>
    <message>
        <source>Failed to get the joint zero.</source>
        <translation>获取关节零位失败。</translation>
    </message>
    <message>
        <source>Failed to calibrate the joint zero and tool coordinate. Please confirm and retry.</source>
        <translation>关节零位与工具坐标系标定失败，请确认后重试。</translation>
    </message>
    <message>
        <source>Joint Zero and Tool Calibration</source>
        <translation>关节零位与工具标定</translation>
    </message>
    <message>
        <source>Failed to save the joint zero. Please confirm and retry.</source>
        <translation>保存关节零位失败，请确认后重试。</translation>
    </message>
    <message>
        <source>Failed to save the tool coordinate. Please confirm and retry.</source>
        <translation>保存工具坐标系失败，请确认后重试。</translation>
    </message>
</context>
<context>
    <name>ToolCalibrateForm</name>
    <message>
        <source>Tool[%1] Calibration</source>
        <translation>工具[%1]标定</translation>
    </message>
    <message>
        <source>Calibrate Position Only</source>
        <translation>仅标定位置</translation>
    </message>
    <message>
        <source>Move TCP to a fixed reference point in three different postures, the angle between each two postures is close to 120 degrees.</source>
        <translation>以三种不同姿态将TCP移到固定参考点，每两个姿态之间的夹角接近120度。</translation>
    </message>
    <message>
        <source>Move TCP to a fixed reference point in five different postures.The fifth point makes sure that the tool is straight down.</source>
        <translation>以五种不同姿态将TCP移到固定参考点。第五个点须使工具竖直向下。</translation>
    </message>
    <message>
        <source>Move TCP to a fixed reference point in five different postures.The fifth point makes sure that the tool is straight down.The sixth point: on the basis of the fifth point to maintain the orientation unchanged, move more than 50mm along the tool&apos;s x axis.</source>
        <translation>以五种不同姿态将TCP移到固定参考点。第五个点须使工具竖直向下。第六个点：在第五个点的基础上保持姿态不变，沿工具X轴移动50mm以上。</translation>
    </message>
    <message>
        <source>Failed to calibrate the tool coordinate. Please confirm and retry</source>
        <translation>工具坐标系标定失败，请确认后重试</translation>
    </message>
    <message>
        <source>Calibration error is %1mm, confirm to save?</source>
        <translation>标定误差为%1mm，确定保存？</translation>
    </message>
    <message>
        <source>Tool Calibration</source>
        <translation>工具标定</translation>
    </message>
    <message>
        <source>Failed to save the tool coordinate. Please confirm and retry</source>
        <translation>保存工具坐标系失败，请确认后重试</translation>
    </message>
</context>
<context>
    <name>ToolForm</name>
    <message>
        <source>Edit TOOL[%1]</source>
        <translation>编辑TOOL[%1]</translation>
    </message>
    <message>
        <source>Confirm to modify TOOL[%1]?</source>
        <translation>确定修改TOOL[%1]？</translation>
    </message>
    <message>
        <source>Failed to modify TOOL[%1]</source>
        <translation>修改TOOL[%1]失败</translation>
    </message>
    <message>
        <source>Path On Tool</source>
        <translation>工具上的路径</translation>
    </message>
</context>
<context>
    <name>ToolWizard</name>
    <message>
        <source>Failed to get current tool&apos;s info</source>
        <translation>获取当前工具信息失败</translation>
    </message>
</context>
<context>
    <name>ToolsForm</name>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>TCP Position(mm)</source>
        <translation>TCP位置(mm)</translation>
    </message>
    <message>
        <source>12-Point Calib</source>
        <translation>12点标定</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>标定</translation>
    </message>
    <message>
        <source>4-Point Calib</source>
        <translation>4点标定</translation>
    </message>
</context>
<context>
    <name>TsCalibrateDialog</name>
    <message>
        <source>Calibrate the touch screen</source>
        <translation>校准触摸屏</translation>
    </message>
    <message>
        <source>Confirm to calibrate the touch screen? Press any + button to confirm or any - button to cancel</source>
        <translation>确定要校准触摸屏吗？按任意 + 键确认，按任意 - 键取消</translation>
    </message>
</context>
<context>
    <name>UIAxisWidget</name>
    <message>
        <source>Kinematics</source>
        <translation>运动学</translation>
    </message>
    <message>
        <source>Servo motor</source>
        <translation>伺服电机</translation>
    </message>
    <message>
        <source>Dynamics</source>
        <translation>动力学</translation>
    </message>
    <message>
        <source>Collision detection</source>
        <translation>碰撞检测</translation>
    </message>
    <message>
        <source>Rotor inertia(kg.cm&lt;sup&gt;2&lt;/sup&gt;)</source>
        <translation>转子惯量(kg.cm&lt;sup&gt;2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Rotor inertia compensation(kg.cm&lt;sup&gt;2&lt;/sup&gt;)</source>
        <translation>转子惯量补偿(kg.cm&lt;sup&gt;2&lt;/sup&gt;)</translation>
    </message>
    <message>
        <source>Rated speed(r/min)</source>
        <translation>额定转速(r/min)</translation>
    </message>
    <message>
        <source>Rated torque(N.m)</source>
        <translation>额定转矩(N.m)</translation>
    </message>
    <message>
        <source>High speed(r/min)</source>
        <translation>高速转速(r/min)</translation>
    </message>
    <message>
        <source>High speed torque(N.m)</source>
        <translation>高速转矩(N.m)</translation>
    </message>
    <message>
        <source>Torque ratio(%)</source>
        <translation>转矩比(%)</translation>
    </message>
    <message>
        <source>Torque limit(%)</source>
        <translation>转矩限值(%)</translation>
    </message>
    <message>
        <source>Load rate limit</source>
        <translation>负载率限值</translation>
    </message>
    <message>
        <source>Mass(kg)</source>
        <translation>质量(kg)</translation>
    </message>
    <message>
        <source>Mass center(mm)</source>
        <translation>质心(mm)</translation>
    </message>
    <message>
        <source>Link inertia(kg*cm*cm)</source>
        <translation>连杆惯量(kg*cm*cm)</translation>
    </message>
    <message>
        <source>Trigger speed valve</source>
        <translation>触发速度阈值</translation>
    </message>
    <message>
        <source>Torque error valve</source>
        <translation>转矩误差阈值</translation>
    </message>
    <message>
        <source>Velocity error valve</source>
        <translation>速度误差阈值</translation>
    </message>
    <message>
        <source>Drag fric ratio</source>
        <translation>拖动摩擦比</translation>
    </message>
</context>
<context>
    <name>UICallStackView</name>
    <message>
        <source>Call Stack</source>
        <translation>调用栈</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行号</translation>
    </message>
</context>
<context>
    <name>UIComboDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UIFileDialog</name>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Modified Date</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>This folder is empty</source>
        <translation>此文件夹为空</translation>
    </message>
    <message>
        <source>Parent Dir</source>
        <translation>上级目录</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>进入</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的电脑</translation>
    </message>
</context>
<context>
    <name>UIInstructionMenu</name>
    <message>
        <source>Motion</source>
        <translation>运动</translation>
    </message>
    <message>
        <source>I/O</source>
        <translation>I/O</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>流程</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>运算</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>String</source>
        <translation>字符串</translation>
    </message>
    <message>
        <source>Bit Operation</source>
        <translation>位运算</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>通信</translation>
    </message>
    <message>
        <source>Vision</source>
        <translation>视觉</translation>
    </message>
    <message>
        <source>Palletizing</source>
        <translation>码垛</translation>
    </message>
    <message>
        <source>Stamping</source>
        <translation>冲压</translation>
    </message>
    <message>
        <source>Arc Welding</source>
        <translation>弧焊</translation>
    </message>
    <message>
        <source>Sensor Tracking</source>
        <translation>传感器跟踪</translation>
    </message>
    <message>
        <source>Search &amp; Offset</source>
        <translation>寻位与偏移</translation>
    </message>
    <message>
        <source>Conveyor Tracking</source>
        <translation>传送带跟踪</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Door Path</source>
        <translation>门形路径</translation>
    </message>
    <message>
        <source>//LP[1]:bottom left, LP[2]:top left, LP[3]:top right, LP[4]:bottom right</source>
        <translation>//LP[1]:左下，LP[2]:左上，LP[3]:右上，LP[4]:右下</translation>
    </message>
</context>
<context>
    <name>UIKeyboard</name>
    <message>
        <source>zh</source>
        <translation>中</translation>
    </message>
    <message>
        <source>en</source>
        <translation>英</translation>
    </message>
</context>
<context>
    <name>UILDView</name>
    <message>
        <source>Line %1: the last column must contain the output element</source>
        <translation>第%1行：最后一列必须是输出元件</translation>
    </message>
    <message>
        <source>The coil cannot be placed in the branch</source>
        <translation>线圈不能放在分支中</translation>
    </message>
    <message>
        <source>There are empty blocks in line %1</source>
        <translation>第%1行有空白块</translation>
    </message>
    <message>
        <source>The inverter cannot be placed in the first position of the branch</source>
        <translation>取反不能放在分支的首位</translation>
    </message>
    <message>
        <source>Line %1: the coil output cannot be connected directly to the left rail</source>
        <translation>第%1行：线圈输出不能直接连接左母线</translation>
    </message>
    <message>
        <source>Too many contacts are placed on rung %1</source>
        <translation>第%1梯级的触点过多</translation>
    </message>
    <message>
        <source>The program has more than %1 instructions</source>
        <translation>程序超过%1条指令</translation>
    </message>
    <message>
        <source>ensureBlock, Invalid params</source>
        <translation>ensureBlock，参数无效</translation>
    </message>
    <message>
        <source>The last column must contain the output element</source>
        <translation>最后一列必须是输出元件</translation>
    </message>
    <message>
        <source>Cannot add connector at the first column</source>
        <translation>第一列不能添加连接线</translation>
    </message>
    <message>
        <source>%1 can only operate %2</source>
        <translation>%1只能操作%2</translation>
    </message>
    <message>
        <source>Cannot find valid slot: %1</source>
        <translation>找不到有效位置：%1</translation>
    </message>
    <message>
        <source>ANB error</source>
        <translation>ANB错误</translation>
    </message>
    <message>
        <source>Cannot find valid row</source>
        <translation>找不到有效行</translation>
    </message>
    <message>
        <source>Failed to parse IL</source>
        <translation>解析指令表失败</translation>
    </message>
    <message>
        <source>Error in line %1</source>
        <translation>第%1行错误</translation>
    </message>
    <message>
        <source>There are empty blocks in line %1 or line %2</source>
        <translation>第%1行或第%2行有空白块</translation>
    </message>
    <message>
        <source>Empty branch found in line %1</source>
        <translation>第%1行有空分支</translation>
    </message>
    <message>
        <source>None free block for %1</source>
        <translation>%1没有空闲块</translation>
    </message>
</context>
<context>
    <name>UILocalsWidget</name>
    <message>
        <source>Local Booleans(LB)</source>
        <translation>局部布尔(LB)</translation>
    </message>
    <message>
        <source>Local Integers(LI)</source>
        <translation>局部整数(LI)</translation>
    </message>
    <message>
        <source>Local Decimals(LD)</source>
        <translation>局部小数(LD)</translation>
    </message>
    <message>
        <source>Local Strings(LS)</source>
        <translation>局部字符串(LS)</translation>
    </message>
    <message>
        <source>Local Points(LP)</source>
        <translation>局部点位(LP)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>UIMessageBox</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Yes To All</source>
        <translation>全部是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>No To All</source>
        <translation>全部否</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UINumEdit</name>
    <message>
        <source>illegal data format</source>
        <translation>数据格式非法</translation>
    </message>
</context>
<context>
    <name>UIParamEdit</name>
    <message>
        <source>%1 is not matched with %2</source>
        <translation>%1与%2不匹配</translation>
    </message>
    <message>
        <source>The current parameter ranges from %1 to %2</source>
        <translation>当前参数的范围是%1到%2</translation>
    </message>
</context>
<context>
    <name>UIPasswordDialog</name>
    <message>
        <source>Input Password</source>
        <translation>输入密码</translation>
    </message>
</context>
<context>
    <name>UIProgressDialog</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>UISetnumDialog</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UISpringWidget</name>
    <message>
        <source>Enabled</source>
        <translation>使能</translation>
    </message>
    <message>
        <source>Fixed Point X(mm)</source>
        <translation>固定点X(mm)</translation>
    </message>
    <message>
        <source>Fixed Point Z(mm)</source>
        <translation>固定点Z(mm)</translation>
    </message>
    <message>
        <source>Moving Point X(mm)</source>
        <translation>活动点X(mm)</translation>
    </message>
    <message>
        <source>Moving Point Z(mm)</source>
        <translation>活动点Z(mm)</translation>
    </message>
    <message>
        <source>Spring k(N/mm)</source>
        <translation>弹簧刚度k(N/mm)</translation>
    </message>
    <message>
        <source>Initial Force(N)</source>
        <translation>初始力(N)</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>示意图</translation>
    </message>
</context>
<context>
    <name>UITargetView</name>
    <message>
        <source>Target</source>
        <translation>目标点</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>No Target</source>
        <translation>无目标点</translation>
    </message>
    <message>
        <source>Joint</source>
        <translation>关节</translation>
    </message>
    <message>
        <source>Cartesian</source>
        <translation>笛卡尔</translation>
    </message>
    <message>
        <source>T%1</source>
        <translation>T%1</translation>
    </message>
    <message>
        <source>U%1</source>
        <translation>U%1</translation>
    </message>
    <message>
        <source>Conf:%1</source>
        <translation>形态:%1</translation>
    </message>
</context>
<context>
    <name>UIViewController</name>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
</context>
<context>
    <name>UnitHelper</name>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>度</translation>
    </message>
    <message>
        <source>X(mm)</source>
        <translation>X(mm)</translation>
    </message>
    <message>
        <source>Y(mm)</source>
        <translation>Y(mm)</translation>
    </message>
    <message>
        <source>Z(mm)</source>
        <translation>Z(mm)</translation>
    </message>
    <message>
        <source>Rx(deg)</source>
        <translation>Rx(deg)</translation>
    </message>
    <message>
        <source>Ry(deg)</source>
        <translation>Ry(deg)</translation>
    </message>
    <message>
        <source>Rz(deg)</source>
        <translation>Rz(deg)</translation>
    </message>
</context>
<context>
    <name>UpdateJob</name>
    <message>
        <source>The patch file %1 lies outside the package</source>
        <translation>补丁文件%1位于软件包之外</translation>
    </message>
    <message>
        <source>The patch target %1 is not a plain absolute path</source>
        <translation>补丁目标%1不是普通的绝对路径</translation>
    </message>
    <message>
        <source>Failed to open file: %1</source>
        <translation>打开文件失败：%1</translation>
    </message>
    <message>
        <source>The manifest %1 cannot be read, no patch is applied: %2</source>
        <translation>无法读取清单%1，不安装补丁：%2</translation>
    </message>
    <message>
        <source>The mode of %1 is not an octal number</source>
        <translation>%1的权限不是八进制数</translation>
    </message>
    <message>
        <source>System Update</source>
        <translation>系统升级</translation>
    </message>
    <message>
        <source>The update is successful,
click OK to restart the system</source>
        <translation>更新成功，
点击确定重启系统</translation>
    </message>
    <message>
        <source>Update failed, please see the log window for details</source>
        <translation>更新失败，详情请查看日志窗口</translation>
    </message>
    <message>
        <source>Checking file integrity...</source>
        <translation>正在检查文件完整性...</translation>
    </message>
    <message>
        <source>File %1 does not exist or is corrunpted</source>
        <translation>文件%1不存在或已损坏</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>文件%1不存在</translation>
    </message>
    <message>
        <source>File %1 does not exist.</source>
        <translation>文件%1不存在。</translation>
    </message>
    <message>
        <source>Updating patch files...</source>
        <translation>正在更新补丁文件...</translation>
    </message>
    <message>
        <source>Failed to update %1</source>
        <translation>更新%1失败</translation>
    </message>
    <message>
        <source>Updating the controller...</source>
        <translation>正在更新控制器...</translation>
    </message>
    <message>
        <source>Failed to copy file %1.</source>
        <translation>复制文件%1失败。</translation>
    </message>
    <message>
        <source>The controller failed to run: %1</source>
        <translation>控制器执行失败：%1</translation>
    </message>
    <message>
        <source>The length of %1 is not match: %2 -&gt; %3</source>
        <translation>%1的长度不匹配：%2 -&gt; %3</translation>
    </message>
    <message>
        <source>The content of %1 differs from the package</source>
        <translation>%1的内容与软件包不一致</translation>
    </message>
    <message>
        <source>Failed to update the controller</source>
        <translation>更新控制器失败</translation>
    </message>
    <message>
        <source>Updating the teach pendant...</source>
        <translation>正在更新示教器...</translation>
    </message>
    <message>
        <source>Failed to copy %1 to %2</source>
        <translation>复制%1到%2失败</translation>
    </message>
    <message>
        <source>Failed to create directory: %1</source>
        <translation>创建目录失败：%1</translation>
    </message>
    <message>
        <source>Failed to run: %1</source>
        <translation>执行失败：%1</translation>
    </message>
    <message>
        <source>Failed to update the teach pendant</source>
        <translation>更新示教器失败</translation>
    </message>
    <message>
        <source>The failed update has replaced: %1</source>
        <translation>更新失败前已替换：%1</translation>
    </message>
    <message>
        <source>the controller&apos;s %1</source>
        <translation>控制器的%1</translation>
    </message>
</context>
<context>
    <name>UpdatePluginForm</name>
    <message>
        <source>Update Plugin</source>
        <translation>更新插件</translation>
    </message>
    <message>
        <source>Browse and select a plugin file, then press Update.</source>
        <translation>浏览并选择插件文件，然后按“更新”。</translation>
    </message>
    <message>
        <source>Plugin Path</source>
        <translation>插件路径</translation>
    </message>
    <message>
        <source>Plugin File</source>
        <translation>插件文件</translation>
    </message>
    <message>
        <source>Plugin Files </source>
        <translation>插件文件 </translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Please disable the robot, then retry</source>
        <translation>请先关闭机器人使能，然后重试</translation>
    </message>
    <message>
        <source>The plugin file does not exist</source>
        <translation>插件文件不存在</translation>
    </message>
    <message>
        <source>The file is not a plugin of this pendant</source>
        <translation>该文件不是本示教器的插件</translation>
    </message>
    <message>
        <source>Failed to unload the plugin</source>
        <translation>卸载插件失败</translation>
    </message>
    <message>
        <source>Failed to save the plugin file</source>
        <translation>保存插件文件失败</translation>
    </message>
    <message>
        <source>The plugin updated successfully</source>
        <translation>插件更新成功</translation>
    </message>
</context>
<context>
    <name>UpdateSoftwareForm</name>
    <message>
        <source>Update Software</source>
        <translation>更新软件</translation>
    </message>
    <message>
        <source>Browse and select a directory which contains software package, then press Update.</source>
        <translation>浏览并选择包含软件包的目录，然后按“更新”。</translation>
    </message>
    <message>
        <source>Software Folder</source>
        <translation>软件文件夹</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Please disable the robot, then retry</source>
        <translation>请先关闭机器人使能，然后重试</translation>
    </message>
    <message>
        <source>The controller is not connected. Do you want to update the TPU only?</source>
        <translation>控制器未连接。是否只更新示教器？</translation>
    </message>
</context>
<context>
    <name>UpdateSplashScreenForm</name>
    <message>
        <source>Update Company Identity</source>
        <translation>更新公司标识</translation>
    </message>
    <message>
        <source>Browse and select a directory which contains company identification files, then press Update.</source>
        <translation>浏览并选择包含公司标识文件的目录，然后按“更新”。</translation>
    </message>
    <message>
        <source>Company Identity Folder</source>
        <translation>公司标识文件夹</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Please disable the robot, then retry</source>
        <translation>请先关闭机器人使能，然后重试</translation>
    </message>
    <message>
        <source>Failed to copy %1 to %2</source>
        <translation>复制%1到%2失败</translation>
    </message>
    <message>
        <source>There is no company identity in the folder</source>
        <translation>该文件夹中没有公司标识</translation>
    </message>
    <message>
        <source>The update is successful, please restart the system</source>
        <translation>更新成功，请重启系统</translation>
    </message>
</context>
<context>
    <name>UserCalibrateForm</name>
    <message>
        <source>User[%1] Calibration</source>
        <translation>用户坐标系[%1]标定</translation>
    </message>
    <message>
        <source>No Tilting</source>
        <translation>无倾斜</translation>
    </message>
    <message>
        <source>ORG XX YY</source>
        <translation>ORG XX YY</translation>
    </message>
    <message>
        <source>X1 X2 Y1</source>
        <translation>X1 X2 Y1</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Failed to calibrate the user coordinate. Please confirm and retry.</source>
        <translation>用户坐标系标定失败，请确认后重试。</translation>
    </message>
    <message>
        <source>Failed to save the user coordinate. Please confirm and retry.</source>
        <translation>保存用户坐标系失败，请确认后重试。</translation>
    </message>
</context>
<context>
    <name>UserCoordinatesForm</name>
    <message>
        <source>User Coordinates</source>
        <translation>用户坐标系</translation>
    </message>
    <message>
        <source>Origin Position(mm)</source>
        <translation>原点位置(mm)</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>标定</translation>
    </message>
</context>
<context>
    <name>UserForm</name>
    <message>
        <source>Edit USER[%1]</source>
        <translation>编辑USER[%1]</translation>
    </message>
    <message>
        <source>Confirm to modify USER[%1]?</source>
        <translation>确定修改USER[%1]？</translation>
    </message>
    <message>
        <source>Failed to modify USER[%1]</source>
        <translation>修改USER[%1]失败</translation>
    </message>
    <message>
        <source>Mounting</source>
        <translation>安装位置</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>地面</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>机器人</translation>
    </message>
    <message>
        <source>External Axis %1</source>
        <translation>外部轴%1</translation>
    </message>
    <message>
        <source>External Axis 1&amp;2</source>
        <translation>外部轴1和2</translation>
    </message>
    <message>
        <source>External Axis 3&amp;4</source>
        <translation>外部轴3和4</translation>
    </message>
    <message>
        <source>External Axis 5&amp;6</source>
        <translation>外部轴5和6</translation>
    </message>
</context>
<context>
    <name>UserOriginForm</name>
    <message>
        <source>Home</source>
        <translation>原点</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Fetch Cur Joints</source>
        <translation>获取当前关节</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Home point name cannot be empty</source>
        <translation>原点名称不能为空</translation>
    </message>
    <message>
        <source>Home point name cannot contain a comma</source>
        <translation>原点名称不能包含逗号</translation>
    </message>
    <message>
        <source>User origin set successfully</source>
        <translation>用户原点设置成功</translation>
    </message>
    <message>
        <source>Failed to set user origin</source>
        <translation>设置用户原点失败</translation>
    </message>
</context>
<context>
    <name>VSystem</name>
    <message>
        <source>Failed to connect to controller at %1</source>
        <translation>无法连接到控制器 %1</translation>
    </message>
    <message>
        <source>Failed to get system information</source>
        <translation>获取系统信息失败</translation>
    </message>
    <message>
        <source>Failed to load motion config</source>
        <translation>加载运动配置失败</translation>
    </message>
    <message>
        <source>Network invailable, please check connection</source>
        <translation>网络不可用，请检查连接</translation>
    </message>
    <message>
        <source>Clear servo errors failed, please confirm and try again</source>
        <translation>清除伺服错误失败，请确认后重试</translation>
    </message>
    <message>
        <source>Clear system errors failed, please confirm and try again</source>
        <translation>清除系统错误失败，请确认后重试</translation>
    </message>
    <message>
        <source>Failed to load cnvtrack%1 config</source>
        <translation>加载传送带%1配置失败</translation>
    </message>
    <message>
        <source>Failed to load vision config</source>
        <translation>加载视觉配置失败</translation>
    </message>
    <message>
        <source>Failed to load remote config</source>
        <translation>加载远程配置失败</translation>
    </message>
</context>
<context>
    <name>VUtils</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>U disk does not exist!</source>
        <translation>U盘不存在！</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>文件%1不存在</translation>
    </message>
    <message>
        <source>File %1 is a link that leads to nothing</source>
        <translation>文件%1是指向不存在目标的链接</translation>
    </message>
    <message>
        <source>File %1 leads out of its folder</source>
        <translation>文件%1指向其文件夹之外</translation>
    </message>
    <message>
        <source>File %1 is not a regular file</source>
        <translation>文件%1不是普通文件</translation>
    </message>
</context>
<context>
    <name>ValuePage</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
</context>
<context>
    <name>VariableCache</name>
    <message>
        <source>Failed to set B[%1] with %2</source>
        <translation>无法将B[%1]设为%2</translation>
    </message>
    <message>
        <source>Failed to set I[%1] with %2</source>
        <translation>无法将I[%1]设为%2</translation>
    </message>
    <message>
        <source>Failed to set D[%1] with %2</source>
        <translation>无法将D[%1]设为%2</translation>
    </message>
    <message>
        <source>Failed to set S[%1] with %2</source>
        <translation>无法将S[%1]设为%2</translation>
    </message>
    <message>
        <source>Failed to set GCLOCK[%1] with %2</source>
        <translation>无法将GCLOCK[%1]设为%2</translation>
    </message>
    <message>
        <source>Failed to set P[%1]</source>
        <translation>设置P[%1]失败</translation>
    </message>
    <message>
        <source>Failed to set LB[%1] with %2</source>
        <translation>无法将LB[%1]设为%2</translation>
    </message>
    <message>
        <source>Failed to set LI[%1] with %2</source>
        <translation>无法将LI[%1]设为%2</translation>
    </message>
    <message>
        <source>Failed to set LD[%1] with %2</source>
        <translation>无法将LD[%1]设为%2</translation>
    </message>
    <message>
        <source>Failed to set LS[%1] with %2</source>
        <translation>无法将LS[%1]设为%2</translation>
    </message>
    <message>
        <source>Failed to set LP[%1] initial value</source>
        <translation>设置LP[%1]的初始值失败</translation>
    </message>
    <message>
        <source>Failed to set LP[%1]</source>
        <translation>设置LP[%1]失败</translation>
    </message>
    <message>
        <source>T%1</source>
        <translation>T%1</translation>
    </message>
    <message>
        <source>U%1</source>
        <translation>U%1</translation>
    </message>
    <message>
        <source>LOAD%1</source>
        <translation>LOAD%1</translation>
    </message>
    <message>
        <source>The string length is up to %1, and the excess is truncated</source>
        <translation>字符串最长为%1字节，超出部分已截断</translation>
    </message>
</context>
<context>
    <name>VariablePage</name>
    <message>
        <source>Global Booleans</source>
        <translation>全局布尔</translation>
    </message>
    <message>
        <source>Global Integers</source>
        <translation>全局整数</translation>
    </message>
    <message>
        <source>Global Decimals</source>
        <translation>全局小数</translation>
    </message>
    <message>
        <source>Global Strings</source>
        <translation>全局字符串</translation>
    </message>
    <message>
        <source>Global Points</source>
        <translation>全局点位</translation>
    </message>
    <message>
        <source>Local Booleans</source>
        <translation>局部布尔</translation>
    </message>
    <message>
        <source>Local Integers</source>
        <translation>局部整数</translation>
    </message>
    <message>
        <source>Local Decimals</source>
        <translation>局部小数</translation>
    </message>
    <message>
        <source>Local Strings</source>
        <translation>局部字符串</translation>
    </message>
    <message>
        <source>Local Points</source>
        <translation>局部点位</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Value(s)</source>
        <translation>值(s)</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Joint</source>
        <translation>关节</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>直角</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>The program is running and modifying parameters is not allowed</source>
        <translation>程序正在运行，不允许修改参数</translation>
    </message>
</context>
<context>
    <name>VariablesForm</name>
    <message>
        <source>Variables</source>
        <translation>变量</translation>
    </message>
    <message>
        <source>Global Points(P)</source>
        <translation>全局点位(P)</translation>
    </message>
    <message>
        <source>Global Booleans(B)</source>
        <translation>全局布尔(B)</translation>
    </message>
    <message>
        <source>Global Integers(I)</source>
        <translation>全局整数(I)</translation>
    </message>
    <message>
        <source>Global Decimals(D)</source>
        <translation>全局小数(D)</translation>
    </message>
    <message>
        <source>Global Strings(S)</source>
        <translation>全局字符串(S)</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Local Points(LP)</source>
        <translation>局部点位(LP)</translation>
    </message>
    <message>
        <source>Local Booleans(LB)</source>
        <translation>局部布尔(LB)</translation>
    </message>
    <message>
        <source>Local Integers(LI)</source>
        <translation>局部整数(LI)</translation>
    </message>
    <message>
        <source>Local Decimals(LD)</source>
        <translation>局部小数(LD)</translation>
    </message>
    <message>
        <source>Local Strings(LS)</source>
        <translation>局部字符串(LS)</translation>
    </message>
</context>
<context>
    <name>Vision</name>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>连接中</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>VisionForm</name>
    <message>
        <source>Vision</source>
        <translation>视觉</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>VisionSettingsForm</name>
    <message>
        <source>Vision Settings</source>
        <translation>视觉设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>厂商</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Hikvision</source>
        <translation>海康威视</translation>
    </message>
    <message>
        <source>Cognex</source>
        <translation>康耐视</translation>
    </message>
    <message>
        <source>Gram</source>
        <translation>Gram</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Sync to CV</source>
        <translation>同步传送带</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通讯</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>主机IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Timeout(ms)</source>
        <translation>超时(ms)</translation>
    </message>
    <message>
        <source>Trig</source>
        <translation>触发</translation>
    </message>
    <message>
        <source>Trigger mode</source>
        <translation>触发模式</translation>
    </message>
    <message>
        <source>IO</source>
        <translation>IO</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Trigger Command</source>
        <translation>触发命令</translation>
    </message>
    <message>
        <source>Trigger DO</source>
        <translation>触发DO</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>触发类型</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Trigger Para</source>
        <translation>触发参数</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Terminator</source>
        <translation>结束符</translation>
    </message>
    <message>
        <source>String terminator</source>
        <translation>字符串结束符</translation>
    </message>
    <message>
        <source>CRLF</source>
        <translation>CRLF</translation>
    </message>
    <message>
        <source>CR</source>
        <translation>CR</translation>
    </message>
    <message>
        <source>LF</source>
        <translation>LF</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分隔符</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>逗号</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>分号</translation>
    </message>
    <message>
        <source>Contains result</source>
        <translation>包含结果</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>取反</translation>
    </message>
    <message>
        <source>X pixel ratio</source>
        <translation>X像素比</translation>
    </message>
    <message>
        <source>Y pixel ratio</source>
        <translation>Y像素比</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>调试</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发</translation>
    </message>
    <message>
        <source>Get Target</source>
        <translation>获取目标</translation>
    </message>
    <message>
        <source>MoveTo</source>
        <translation>移动到</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Teach reference p</source>
        <translation>示教参考点</translation>
    </message>
    <message>
        <source>Reference P</source>
        <translation>参考点</translation>
    </message>
    <message>
        <source>Target Number</source>
        <translation>目标数量</translation>
    </message>
    <message>
        <source>Target Info</source>
        <translation>目标信息</translation>
    </message>
    <message>
        <source>Vision [%1] Settings</source>
        <translation>视觉[%1]设置</translation>
    </message>
    <message>
        <source>ID should between %1 and %2</source>
        <translation>ID应在%1和%2之间</translation>
    </message>
    <message>
        <source>Host formatting error</source>
        <translation>主机格式错误</translation>
    </message>
    <message>
        <source>Port should bigger than 0</source>
        <translation>端口应大于0</translation>
    </message>
    <message>
        <source>Time out should bigger than 0</source>
        <translation>超时应大于0</translation>
    </message>
    <message>
        <source>Trig mode should between %1 and %2</source>
        <translation>触发模式应在%1和%2之间</translation>
    </message>
    <message>
        <source>Trig command can&apos;t be null</source>
        <translation>触发命令不能为空</translation>
    </message>
    <message>
        <source>Trig DO should between %1 and %2</source>
        <translation>触发DO应在%1和%2之间</translation>
    </message>
    <message>
        <source>Trig type should between %1 and %2</source>
        <translation>触发类型应在%1和%2之间</translation>
    </message>
    <message>
        <source>Trig para should bigger than %1</source>
        <translation>触发参数应大于%1</translation>
    </message>
    <message>
        <source>Data end type should between %1 and %2</source>
        <translation>数据结束类型应在%1和%2之间</translation>
    </message>
    <message>
        <source>Failed to save vision config</source>
        <translation>保存视觉配置失败</translation>
    </message>
    <message>
        <source>Save vision config successfully</source>
        <translation>视觉配置保存成功</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Script engine is running, please stop it and try again</source>
        <translation>脚本引擎正在运行，请停止后重试</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Modified, save the setting first?</source>
        <translation>已修改，是否先保存设置？</translation>
    </message>
    <message>
        <source>Failed to connect to the vision server</source>
        <translation>连接视觉服务器失败</translation>
    </message>
    <message>
        <source>Connection was established</source>
        <translation>连接已建立</translation>
    </message>
    <message>
        <source>Failed to disconnect, please confirm and try again</source>
        <translation>断开失败，请确认后重试</translation>
    </message>
    <message>
        <source>Disconnect successfully</source>
        <translation>断开成功</translation>
    </message>
    <message>
        <source>Failed to trigger, please confirm and try again</source>
        <translation>触发失败，请确认后重试</translation>
    </message>
    <message>
        <source>Vision server is triggered</source>
        <translation>视觉服务器已触发</translation>
    </message>
    <message>
        <source>Failed to get target from the remote server</source>
        <translation>从远程服务器获取目标失败</translation>
    </message>
    <message>
        <source>The target is fetched</source>
        <translation>已获取目标</translation>
    </message>
    <message>
        <source>Failed to reset vision system</source>
        <translation>复位视觉系统失败</translation>
    </message>
    <message>
        <source>Vision app is reset</source>
        <translation>视觉应用已复位</translation>
    </message>
    <message>
        <source>Target is not available</source>
        <translation>目标不可用</translation>
    </message>
    <message>
        <source>Failed to get the current position</source>
        <translation>获取当前位置失败</translation>
    </message>
</context>
<context>
    <name>WeaveDataForm</name>
    <message>
        <source>Weave Data</source>
        <translation>摆焊数据</translation>
    </message>
    <message>
        <source>Wrong Azimuth or elevation, the correct value range is [-90,90]</source>
        <translation>方位角或仰角错误，正确范围为[-90,90]</translation>
    </message>
    <message>
        <source>Weavedata[%1] saved successfully</source>
        <translation>摆焊数据[%1]保存成功</translation>
    </message>
    <message>
        <source>Failed to save Weavedata[%1]</source>
        <translation>保存摆焊数据[%1]失败</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>正弦</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>8-shape</source>
        <translation>8字形</translation>
    </message>
    <message>
        <source>L-shape</source>
        <translation>L形</translation>
    </message>
    <message>
        <source>Frequency(Hz)</source>
        <translation>频率(Hz)</translation>
    </message>
    <message>
        <source>Amplitude(mm)</source>
        <translation>幅度(mm)</translation>
    </message>
    <message>
        <source>Stay Type</source>
        <translation>停留方式</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Dwell Left(ms)</source>
        <translation>左停留(ms)</translation>
    </message>
    <message>
        <source>Dwell Right(ms)</source>
        <translation>右停留(ms)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Coordinate</source>
        <translation>坐标系</translation>
    </message>
    <message>
        <source>Tool &amp; Seam</source>
        <translation>工具与焊缝</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Elevation(deg)</source>
        <translation>仰角(deg)</translation>
    </message>
    <message>
        <source>Azimuth(deg)</source>
        <translation>方位角(deg)</translation>
    </message>
    <message>
        <source>Center Bulge(mm)</source>
        <translation>中心隆起(mm)</translation>
    </message>
    <message>
        <source>Radius(mm)</source>
        <translation>半径(mm)</translation>
    </message>
    <message>
        <source>Angle L(deg)</source>
        <translation>L角度(deg)</translation>
    </message>
</context>
<context>
    <name>WeldDataPage</name>
    <message>
        <source>Welding Data</source>
        <translation>焊接数据</translation>
    </message>
    <message>
        <source>Welddata[%1] saved successfully</source>
        <translation>焊接数据[%1]保存成功</translation>
    </message>
    <message>
        <source>Failed to save Welddata[%1]</source>
        <translation>保存焊接数据[%1]失败</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Ignite Job No</source>
        <translation>起弧作业号</translation>
    </message>
    <message>
        <source>Ignite Las Power(W)</source>
        <translation>起弧激光功率(W)</translation>
    </message>
    <message>
        <source>Ignite Wf Spd(mm/s)</source>
        <translation>起弧送丝速度(mm/s)</translation>
    </message>
    <message>
        <source>Ignite Time(ms)</source>
        <translation>起弧时间(ms)</translation>
    </message>
    <message>
        <source>Exting Job No</source>
        <translation>收弧作业号</translation>
    </message>
    <message>
        <source>Exting Las Power(W)</source>
        <translation>收弧激光功率(W)</translation>
    </message>
    <message>
        <source>Exting Wf Spd(mm/s)</source>
        <translation>收弧送丝速度(mm/s)</translation>
    </message>
    <message>
        <source>Ignite Current(A)</source>
        <translation>起弧电流(A)</translation>
    </message>
    <message>
        <source>Ignite Voltage(V)</source>
        <translation>起弧电压(V)</translation>
    </message>
    <message>
        <source>Ignite On the Fly</source>
        <translation>飞行起弧</translation>
    </message>
    <message>
        <source>Arc Off Job No</source>
        <translation>收弧作业号</translation>
    </message>
    <message>
        <source>Arc Off Current(A)</source>
        <translation>收弧电流(A)</translation>
    </message>
    <message>
        <source>Arc Off Voltage(V)</source>
        <translation>收弧电压(V)</translation>
    </message>
    <message>
        <source>Arc Off Time(ms)</source>
        <translation>收弧时间(ms)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Welding Job No</source>
        <translation>焊接作业号</translation>
    </message>
    <message>
        <source>Welding Las Power(W)</source>
        <translation>焊接激光功率(W)</translation>
    </message>
    <message>
        <source>Welding Wf Spd(mm/s)</source>
        <translation>焊接送丝速度(mm/s)</translation>
    </message>
    <message>
        <source>Anti-Stick Job No</source>
        <translation>防粘丝作业号</translation>
    </message>
    <message>
        <source>Anti-Stick Las Power(W)</source>
        <translation>防粘丝激光功率(W)</translation>
    </message>
    <message>
        <source>Anti-Stick Wf Spd(mm/s)</source>
        <translation>防粘丝送丝速度(mm/s)</translation>
    </message>
    <message>
        <source>Welding Current(A)</source>
        <translation>焊接电流(A)</translation>
    </message>
    <message>
        <source>Welding Voltage(V)</source>
        <translation>焊接电压(V)</translation>
    </message>
    <message>
        <source>Anti-Stick Current(A)</source>
        <translation>防粘丝电流(A)</translation>
    </message>
    <message>
        <source>Anti-Stick Voltage(V)</source>
        <translation>防粘丝电压(V)</translation>
    </message>
    <message>
        <source>Anti-Stick Time(ms)</source>
        <translation>防粘丝时间(ms)</translation>
    </message>
    <message>
        <source>Pre Flow Time(ms)</source>
        <translation>提前送气时间(ms)</translation>
    </message>
    <message>
        <source>Post Flow Time(ms)</source>
        <translation>滞后送气时间(ms)</translation>
    </message>
</context>
<context>
    <name>WelderOutputFeatureForm</name>
    <message>
        <source>Output Feature</source>
        <translation>输出特性</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>电流</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Confirm to clear all the mappings?</source>
        <translation>确定清除全部映射？</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Failed to get the welderdata</source>
        <translation>获取焊机数据失败</translation>
    </message>
    <message>
        <source>Welder output feature saved successfully</source>
        <translation>焊机输出特性保存成功</translation>
    </message>
    <message>
        <source>Failed to save the welder output feature</source>
        <translation>保存焊机输出特性失败</translation>
    </message>
</context>
<context>
    <name>WelderOutputFeatureWidget</name>
    <message>
        <source>Analog Value(V)</source>
        <translation>模拟量(V)</translation>
    </message>
    <message>
        <source>Measure Value(A)</source>
        <translation>测量值(A)</translation>
    </message>
    <message>
        <source>Measure Value(V)</source>
        <translation>测量值(V)</translation>
    </message>
    <message>
        <source>Welding Current</source>
        <translation>焊接电流</translation>
    </message>
    <message>
        <source>Welding Voltage</source>
        <translation>焊接电压</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Analog Test</source>
        <translation>模拟量测试</translation>
    </message>
    <message>
        <source>Measure Test</source>
        <translation>测量值测试</translation>
    </message>
</context>
<context>
    <name>WelderPage</name>
    <message>
        <source>Failed to get the welderdata</source>
        <translation>获取焊机数据失败</translation>
    </message>
    <message>
        <source>Welderdata saved successfully</source>
        <translation>焊机数据保存成功</translation>
    </message>
    <message>
        <source>Failed to save Welderdata</source>
        <translation>保存焊机数据失败</translation>
    </message>
    <message>
        <source>Welder List</source>
        <translation>焊机列表</translation>
    </message>
    <message>
        <source>Output Feature</source>
        <translation>输出特性</translation>
    </message>
    <message>
        <source>Read From System Welder List</source>
        <translation>从系统焊机列表读取</translation>
    </message>
    <message>
        <source>Read From User Welder List</source>
        <translation>从用户焊机列表读取</translation>
    </message>
    <message>
        <source>Write To User Welder List</source>
        <translation>写入用户焊机列表</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Failed to read welderdata</source>
        <translation>读取焊机数据失败</translation>
    </message>
    <message>
        <source>Welderdata was read successfully</source>
        <translation>焊机数据读取成功</translation>
    </message>
    <message>
        <source>User welderdata was written successfully</source>
        <translation>用户焊机数据写入成功</translation>
    </message>
    <message>
        <source>Failed to write user welderdata</source>
        <translation>写入用户焊机数据失败</translation>
    </message>
</context>
<context>
    <name>WeldingStatusPage</name>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>初始化中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Welder State</source>
        <translation>焊机状态</translation>
    </message>
    <message>
        <source>Welding State</source>
        <translation>焊接状态</translation>
    </message>
    <message>
        <source>Welding Enabled</source>
        <translation>焊接使能</translation>
    </message>
    <message>
        <source>Arc Signal</source>
        <translation>起弧信号</translation>
    </message>
    <message>
        <source>Feedback Arc Signal</source>
        <translation>反馈起弧信号</translation>
    </message>
    <message>
        <source>Welding Time</source>
        <translation>焊接时间</translation>
    </message>
</context>
<context>
    <name>ZoneEditor</name>
    <message>
        <source>Enabled</source>
        <translation>使能</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>No entry DI pin</source>
        <translation>禁止进入DI端口</translation>
    </message>
    <message>
        <source>Interference state DO pin</source>
        <translation>干涉状态DO端口</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Failed to save the description</source>
        <translation>保存描述失败</translation>
    </message>
    <message>
        <source>Cube Zone [%1]</source>
        <translation>立方体干涉区[%1]</translation>
    </message>
    <message>
        <source>Point 1(mm)</source>
        <translation>点1(mm)</translation>
    </message>
    <message>
        <source>Point 2(mm)</source>
        <translation>点2(mm)</translation>
    </message>
    <message>
        <source>Teach Point</source>
        <translation>示教点</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>运动到点</translation>
    </message>
</context>
<context>
    <name>ZoneListForm</name>
    <message>
        <source>Enabled/Disabled</source>
        <translation>使能/禁用</translation>
    </message>
    <message>
        <source>No entry(DI)</source>
        <translation>禁止进入(DI)</translation>
    </message>
    <message>
        <source>Interfered(DO)</source>
        <translation>干涉(DO)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>未使能</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>已使能</translation>
    </message>
</context>
</TS>
