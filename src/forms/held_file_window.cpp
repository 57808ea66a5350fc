#include "forms/held_file_window.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>

#include "core/base/lock_file.h"
#include "core/base/ui.h"

namespace tarvik {

HeldFileWindow::HeldFileWindow(const std::string& file, QWidget* owner)
    : box_(std::make_unique<QMessageBox>(
          QMessageBox::Information, QString::fromLatin1(kProgramTitle),
          QStringLiteral("Another program holds the file\n%1\n\nThe append waits for it, at most %2 seconds.\n"
                         "Cancel ends the append with nothing written.")
              .arg(QString::fromStdString(file))
              .arg(kLockWaitLimit.count()),
          QMessageBox::Cancel, owner)) {
    box_->setTextFormat(Qt::PlainText);
    box_->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box_.get(), &QDialog::finished, [this] { cancelled_ = true; });
    QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    box_->show();
}

HeldFileWindow::~HeldFileWindow() { QApplication::restoreOverrideCursor(); }

}  // namespace tarvik
