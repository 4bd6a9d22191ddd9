// Stands where the model does: it grants rights and keeps the log.
#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "pendant/kit/hooks.h"
#include "pendant/platform/platform.h"
#include "pendant/platform/sim/sim.h"
#include "tests/support/pendant/operator.h"

/// Each test has a cell of its own, in which the USB disk is not yet plugged in.
class KitFixture : public testing::Test {
 protected:
  KitFixture() {
    const auto record = [this](const QString& text) { log << text; };
    Kit::hooks() = {.allowed = [this](Right right) { return right <= granted; }, .info = record, .warn = record};
    ui::installAssets(cell_.filePath("bin"));
    platform::sim::setApplicationDirectory(cell_.filePath("bin"));
  }
  ~KitFixture() override { Kit::hooks() = {}; }

  static void writeFile(const QString& path, const QByteArray& content) {
    QFile file(platform::hostPath(path));
    QDir().mkpath(QFileInfo(file).path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  static QByteArray readFile(const QString& path) {
    QFile file(platform::hostPath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "(unreadable)";
  }

  Right granted = Right::Factory;
  QStringList log;

 private:
  QTemporaryDir cell_;
};

inline const QString kNotAuthorized =
    "This operation cannot be performed because the system is not in manual mode or is not authorized";
