#pragma once
// The top-level Qt window of a form: an optional menu bar above a client
// canvas that holds the controls. It reports activation, size changes, the
// close box and double clicks on the bare surface to its form.

#include <QWidget>

class QMenuBar;

namespace tarvik {

class Form;
class CanvasWidget;

class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form);

    // The form is being destroyed; no more reports.
    void detach() { form_ = nullptr; }

    CanvasWidget& client() const { return *client_; }
    // Places the menu bar and the client area; a hidden window gets no resize events.
    void lay_out();
    int menu_bar_height() const;
    QMenuBar& menu_bar();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form* form_;
    CanvasWidget* client_;
    QMenuBar* menu_bar_ = nullptr;
};

}  // namespace tarvik
