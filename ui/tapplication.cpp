/*
 * Wraps event delivery in a catch-all: an exception goes to m_handler, or to the log when none is
 * set, and notify() returns false.
 */
#include "tapplication.h"

#include "apperror.h"

#include <QDebug>

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        if (m_handler)
            m_handler(std::current_exception());
        else
            qWarning().noquote() << exceptionMessage(std::current_exception());
        return false;
    }
}
