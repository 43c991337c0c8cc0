#pragma once

#include <QApplication>

#include <exception>
#include <functional>

/**
 * The application object: an exception that an event handler lets through reaches one handler (the error
 * report) instead of ending the program.
 */
class TApplication final : public QApplication
{
    Q_OBJECT

public:
    TApplication(int &argc, char **argv);

    void setExceptionHandler(std::function<void(std::exception_ptr)> handler) { m_handler = std::move(handler); }
    bool notify(QObject *receiver, QEvent *event) override;

private:
    std::function<void(std::exception_ptr)> m_handler;
};
