// The pendant's own texts in another language, for tests that look at a page as an operator of that language sees it.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "tests/support/pendant/operator.h"

namespace ui {

/// Installs the language's translation for as long as it lives, and makes it the language that flaws() expects; "en"
/// needs none. Make it before the pages.
class Language {
 public:
  explicit Language(const QString& locale) {
    setInterfaceLanguage(locale);
    if (locale == "en") return;
    EXPECT_TRUE(translator_.load(locale, QCoreApplication::applicationDirPath() + "/../bin/locales"))
        << locale.toStdString();
    QCoreApplication::installTranslator(&translator_);
  }
  ~Language() {
    QCoreApplication::removeTranslator(&translator_);
    setInterfaceLanguage("en");
  }
  Language(const Language&) = delete;
  Language& operator=(const Language&) = delete;

 private:
  QTranslator translator_;
};

}  // namespace ui
