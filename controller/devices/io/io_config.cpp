#include "controller/devices/io/io_config.h"

#include "controller/core/yaml_fields.h"
#include "controller/devices/io/io.h"
#include "controller/devices/io/io_messages.h"

namespace tesmar {
namespace {

using Board = IoBoardConfig;
using Port = SerialPortConfig;
using yaml::field;

constexpr auto kBoardFields = yaml::fields(
    field("comm_type", &Board::comm_type).within(0, static_cast<double>(BoardKind::ModbusRtu)),
    field("node_id", &Board::node_id), field("scan_rate", &Board::scan_rate), field("host", &Board::host),
    field("port", &Board::port).within(0, yaml::kLastPort), field("serial_port", &Board::serial_port),
    field("slave", &Board::slave), field("dic", &Board::dic).within(0, kIoDigitalCount),
    field("doc", &Board::doc).within(0, kIoDigitalCount), field("aic", &Board::aic).within(0, kIoAnalogCount),
    field("aoc", &Board::aoc).within(0, kIoAnalogCount), field("dia", &Board::dia), field("doa", &Board::doa),
    field("aia", &Board::aia), field("aoa", &Board::aoa));

constexpr auto kPortFields = yaml::fields(
    field("name", &Port::name), field("serial", &Port::serial), field("baud", &Port::baud), field("dbit", &Port::dbit),
    field("sbit", &Port::sbit), field("parity", &Port::parity), field("mode", &Port::mode), field("flow", &Port::flow));

constexpr auto kFields = yaml::fields(yaml::list("boards", &io_cfg::boards, kBoardFields),
                                      field("enc_flt", &io_cfg::enc_flt), field("retain_do", &io_cfg::retain_do),
                                      yaml::list("serial_ports", &io_cfg::serial_ports, kPortFields));

/// Visits the keys di_1 to di_8 and do_1 to do_8 with their values.
void for_each_wire(auto& sys_io, const auto& visit) {
  for (int i = 0; i < kIoSystemCount; ++i) visit(format_text<8>("di_%d", i + 1), sys_io.inputs[i]);
  for (int i = 0; i < kIoSystemCount; ++i) visit(format_text<8>("do_%d", i + 1), sys_io.outputs[i]);
}

SystemIoConfig read_system_io(yaml::Node node) {
  if (!node.expect(yaml::Kind::Map)) return {};
  SystemIoConfig sys_io{.enable = node["enable"].to_int(), .cab_mode_pin = node["cab_mode_pin"].to_int()};
  for_each_wire(sys_io, [&](std::string_view key, int& wire) { wire = node[key].to_int(); });
  return sys_io;
}

/// Items beyond the table's size are reported, and not used.
void refuse_surplus(yaml::Node list, std::size_t size, std::string_view reason) {
  const std::vector<yaml::Node> items = list.items();
  for (std::size_t i = size; i < items.size(); ++i) items[i].refuse(yaml::Verdict::Unusable, reason);
}

// The file is written line by line, since its spacing is not that of the common writer.

std::string list_lines(const auto& records, const auto& description) {
  std::string lines;
  for (const auto& record : records) {
    yaml::Writer writer;
    writer.map("item", yaml::Style::Flow, [&] { description.write(writer, record); });
    const std::string document = writer.text();
    lines += "- " + document.substr(document.find('{'));
  }
  return lines;
}

std::string filter_line(const io_cfg& cfg) {
  std::string levels;
  for (const int level : cfg.enc_flt) levels += (levels.empty() ? "" : ",") + std::to_string(level);
  return "enc_flt: [" + levels + "]\n";
}

std::string system_io_line(const SystemIoConfig& sys_io) {
  std::string line(format_text("sys_io: {enable: %d, cab_mode_pin: %d", sys_io.enable, sys_io.cab_mode_pin));
  for_each_wire(sys_io, [&](std::string_view key, int wire) { line += format_text(",%s: %d", key, wire); });
  return line + "}\n";
}

io_cfg read_io(const yaml::Document& document) {
  io_cfg cfg{.sys_io = read_system_io(document["sys_io"])};
  yaml::read(document.root(), cfg, kFields);
  refuse_surplus(document["boards"], kIoMaxBoards, "there are 16 boards at most");
  refuse_surplus(document["enc_flt"], kIoEncoderCount, "there are 8 encoders");
  refuse_surplus(document["serial_ports"], kIoSerialPortCount, "there are 8 serial ports");
  return cfg;
}

}  // namespace

io_cfg io_load_cfg(const std::string& path) { return io_read_cfg(path).cfg; }

LoadedIoCfg io_read_cfg(const std::string& path) {
  const yaml::Document document = yaml::load(path);
  if (document.status() == yaml::Document::Status::Malformed) kIoMessages.error(IoMessage::ConfigMalformed);
  const yaml::Node sys_io = document["sys_io"];
  // The file always holds it as the controller writes it: without it, the stop inputs are read from the first pins.
  if (document && !sys_io && !sys_io.unused_itself()) kIoMessages.warning(IoMessage::SystemIoMissing, path);
  const io_cfg cfg = read_io(document);
  const bool not_whole = yaml::keep_unless_whole(document);
  return {.cfg = cfg, .whole = !document.damaged() && !not_whole};
}

namespace {

std::string text_of(const io_cfg& cfg) {
  std::string text = "---\n";
  text += "boards:\n" + list_lines(cfg.boards, kBoardFields);
  text += filter_line(cfg);
  text += system_io_line(cfg.sys_io);
  text += "retain_do: " + std::to_string(cfg.retain_do) + "\n";
  text += "serial_ports:\n" + list_lines(cfg.serial_ports, kPortFields);
  return text + "...\n";
}

}  // namespace

bool io_save_cfg(const std::string& path, const io_cfg& cfg) {
  const std::string text = text_of(cfg);
  if (!yaml::reads_back(path, text, read_io, text_of)) return false;
  if (save_file(path, text)) return true;
  kIoMessages.error(IoMessage::ConfigNotSaved);
  return false;
}

}  // namespace tesmar
