#include "pendant/maintenance/about/about_dialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pendant/kit/vutils.h"
#include "pendant/model/vsystem.h"
#include "pendant/platform/platform.h"

namespace {

constexpr QSize kSize(700, 450);

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint), role_(nullptr) {
  setFixedSize(kSize);
  setStyleSheet("background-color:#ffffff;");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 10);

  QLabel* title = VUtils::createLabel(tr("About this Robot"), 40, Qt::AlignCenter);
  title->setFont(Look::font(11));
  column->addWidget(title);
  column->addWidget(VUtils::createHorizontalLine());
  column->addWidget(createAuthorityWidget(), 0, Qt::AlignHCenter);

  auto* picture = new QLabel;
  picture->setPixmap(QPixmap(platform::hostPath(VSystem::aboutImageFile())));
  column->addWidget(picture, 1, Qt::AlignHCenter);
  column->addStretch();

  QPushButton* ok = VUtils::createButton(tr("Ok"));
  ok->setFixedWidth(200);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  column->addWidget(ok, 0, Qt::AlignHCenter);
}

QWidget* AboutDialog::createAuthorityWidget() {
  auto* block = new QWidget;
  auto* column = new QVBoxLayout(block);
  auto* form = new QFormLayout;
  QLabel* caption = VUtils::createLabel(tr("Robot Role"));
  caption->setMinimumWidth(100);
  role_ = VUtils::createLabel(VSystem::instance().roleName());
  form->addRow(caption, role_);
  column->addLayout(form);
  column->setAlignment(form, Qt::AlignHCenter);
  return block;
}
