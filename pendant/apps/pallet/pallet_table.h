// The cells of the pallet pages' tables.
#pragma once

class QString;
class UITableWidget;

/// A missing cell is made, read-only unless `editable` and unticked when `checkable`; an existing one keeps its flags
/// and check state. Ticks change only through a page's "Edit", never by a touch on the cell.
void setTableItem(UITableWidget* table, int row, int column, const QString& text, bool editable,
                  bool checkable = false);
