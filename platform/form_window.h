#pragma once

// Internal to the platform layer: the toolkit window behind a TForm.

#include <QMainWindow>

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
