#include "forms/held_file_window.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>

#include "core/base/file_version.h"
#include "core/base/lock_file.h"

namespace tarvik {

namespace {

QString wait_text(const std::string& file, HeldFileWaitFor waits_for) {
    if (waits_for == HeldFileWaitFor::StandStill)
        return QStringLiteral("The file\n%1\nhas just changed, or is stamped later than this computer's clock.\n\n"
                              "It is read once it has stood still for %2 seconds; the wait lasts at most %3 seconds.")
            .arg(QString::fromStdString(file))
            .arg(kStandStill.count())
            .arg(kStillWaitLimit.count());
    return QStringLiteral("Another program holds the file\n%1\n\nThe append waits for it, at most %2 seconds.\n"
                          "Cancel ends the append with nothing written.")
        .arg(QString::fromStdString(file))
        .arg(kLockWaitLimit.count());
}

}  // namespace

HeldFileWindow::HeldFileWindow(const std::string& file, HeldFileWaitFor waits_for, QWidget* owner)
    : box_(std::make_unique<QMessageBox>(QMessageBox::Information, QString::fromLatin1(kProgramTitle),
                                         wait_text(file, waits_for),
                                         waits_for == HeldFileWaitFor::Lock ? QMessageBox::Cancel : QMessageBox::NoButton,
                                         owner)) {
    box_->setTextFormat(Qt::PlainText);
    // Without this a box with no button gets an OK button when shown.
    if (waits_for == HeldFileWaitFor::StandStill) box_->setStandardButtons(QMessageBox::NoButton);
    box_->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box_.get(), &QDialog::finished, [this] { cancelled_ = true; });
    QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    box_->show();
}

HeldFileWindow::~HeldFileWindow() { QApplication::restoreOverrideCursor(); }

}  // namespace tarvik
