#pragma once

// Internal to the platform layer: the toolkit window behind a TForm.

#include <QMainWindow>

#include <functional>

class TForm;

class FormWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit FormWindow(TForm& form);

    // The client area: controls of the form are placed on it in client coordinates.
    QWidget* client() const { return client_; }
    TForm& form() const { return form_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TForm& form_;
    QWidget* client_;
};

// Runs an event handler of our own code. An exception raised underneath it is shown in the
// standard error box and the event loop goes on with the next event; this is the one place
// that catches.
void Dispatch(const std::function<void()>& handler);
