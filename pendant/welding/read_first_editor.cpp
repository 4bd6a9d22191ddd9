#include "pendant/welding/read_first_editor.h"

#include <QCoreApplication>

QString unreadSetRefusal(int number) {
  return QCoreApplication::translate("ReadFirstEditor",
                                     "Data set %1 could not be read from the controller, so it is not saved")
      .arg(number);
}
