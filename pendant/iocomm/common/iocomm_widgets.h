// Widgets that several I/O and communication pages are made of. GUI thread only.
#pragma once

#include <QStringList>
#include <functional>

class QListWidget;
class QStackedWidget;
class QTableWidget;
class QWidget;

namespace IocommWidgets {

/// A list of at most 150 px, rows of 36 px whose texts wrap, that picks the page of the stack beside it. The list
/// starts on its first row. The two in a row with margins of 5.
QWidget* listBesideStack(QListWidget* list, const QStringList& texts, QStackedWidget* stack);

/// A read-only table of whole rows, one of which may be selected, without row numbers at the side. Every cell has
/// an item.
QTableWidget* createRowTable(int rows, const QStringList& titles);

/// The row of the selected cells, or -1.
int selectedRow(const QTableWidget* table);

/// A command on the selected row of the table; without one, it asks the operator to select a row.
std::function<void()> onSelectedRow(const QTableWidget* table, std::function<void(int row)> run);

}  // namespace IocommWidgets
