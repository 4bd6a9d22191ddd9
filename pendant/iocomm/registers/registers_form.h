// "Registers": the controller's system and user register banks, ten to a row, with writing of user registers; and
// "Register Settings": the general options, the programs that register commands open and the register mappings, all
// part of the register configuration. GUI thread only.
#pragma once

#include <QTableWidget>
#include <array>
#include <optional>

#include "pendant/kit/forms/action_page.h"
#include "pendant/kit/forms/settings_page.h"
#include "rpc/fieldbus.h"

class LiveTable;
class QListWidget;
class QStackedWidget;

class RegistersForm : public ActionPage {
  Q_OBJECT

 public:
  static constexpr int kRegisters = 1024;
  static constexpr int kColumns = 10;
  static constexpr int kRows = (kRegisters + kColumns - 1) / kColumns;
  enum Bank { System, User };

  explicit RegistersForm(QWidget* parent = nullptr);

  void updateView() override;

  LiveTable* table(int bank) const { return tables_[std::size_t(bank)]; }
  /// 0 decimal, 1 hex, 2 binary.
  void setDataFormat(int index);
  /// A register as the chosen format shows it: decimal signed, "0x.." and "..b" unsigned.
  static QString format(std::int16_t value, int base);
  /// The value of a text in a base, "0x" allowed in base 16; nothing when it is no number.
  static std::optional<std::int16_t> parse(const QString& text, int base);

 public slots:
  void onListIndexChanged(int row);

 private:
  LiveTable* createTableView(int bank);
  /// Makes every column wide enough for the widest register in the chosen format.
  void fitColumns(LiveTable& table) const;
  bool fetch(int bank, int firstRow, int rows);
  void write(int row, int column, const QString& text);

  int format_ = 0;
  int base_ = 10;
  QListWidget* list_;
  QStackedWidget* stack_;
  std::array<LiveTable*, 2> tables_{};
  std::array<std::array<std::int16_t, kRows * kColumns>, 2> values_{};
};

class RegistersSettingsForm : public SettingsPage<rpc_register_cfg_t> {
  Q_OBJECT

 public:
  enum Section { General, Programs, Mappings };

  explicit RegistersSettingsForm(QWidget* parent = nullptr);

  struct Direction {
    const char* text;
    rpc_mapping_type_enum value;
  };
  static const std::array<Direction, 9> kDirections;

 protected:
  bool load() override;
  bool save() override;

 private:
  static QTableWidget* createTable(int rows, const QStringList& titles);
  void showTables(const rpc_register_cfg_t& cfg);
  void readTables(rpc_register_cfg_t& cfg) const;

  QTableWidget* programs_;
  QTableWidget* mappings_;
};
