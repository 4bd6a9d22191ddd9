// The keyboard's page for parameter fields: what the parameter may hold, a numeric pad, and the expression keys.
#pragma once

#include <QPointer>
#include <QVector>

#include "pendant/kit/keyboard/param_panel.h"
#include "pendant/model/instruction/expression.h"

class QGridLayout;
class QPushButton;
class UINumpad;
class UIParamEdit;

class UIParamInputView : public UIParamPanel {
  Q_OBJECT

 public:
  explicit UIParamInputView(QWidget* parent = nullptr);

  bool bindField(QWidget* field) override;
  bool fieldTakesText() const override;
  QString rangeMessage() const override;
  bool typeKey(const QString& key) override;

 signals:
  void exprButtonClicked(Instruction::ExpressionEdit edit);

 private:
  QWidget* createTypeWidget();
  QWidget* createExprWidget();
  QPushButton* createTypeButton();

  QStringList getOptionalItems() const;
  void updateTypeWidget();
  void updateNumpad();
  void onTypeClicked(const QString& item);
  void onNumKeyClicked(const QString& key);

  QGridLayout* typeGrid_ = nullptr;
  QVector<QPushButton*> typeButtons_;
  QStringList items_;
  UINumpad* numpad_;
  QWidget* exprWidget_;
  QPointer<UIParamEdit> field_;
  bool firstKey_ = false;  ///< The first key replaces the value instead of extending it.
};
