/*
 * Sets Qt's wait cursor as the application override in the constructor and restores the previous
 * one in the destructor.
 */
#include "forms/busy_pointer.h"

#include <QApplication>
#include <QCursor>

namespace tarvik {

BusyPointer::BusyPointer() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

BusyPointer::~BusyPointer() { QApplication::restoreOverrideCursor(); }

}  // namespace tarvik
