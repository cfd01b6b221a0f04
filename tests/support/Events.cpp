#include "support/Events.h"

#include <QCoreApplication>
#include <QObject>

namespace kestrow::test {

namespace {

// Counts the events delivered on the main thread (a filter on the application sees them all).
class Deliveries : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *) override
    {
        ++count;
        return false;
    }
};

} // namespace

void drain_posted_events()
{
    QCoreApplication::processEvents(); // what the window system has brought, too
    Deliveries deliveries;
    QCoreApplication::instance()->installEventFilter(&deliveries);
    do {
        deliveries.count = 0;
        QCoreApplication::sendPostedEvents();
    } while (deliveries.count > 0);
    QCoreApplication::instance()->removeEventFilter(&deliveries);
}

} // namespace kestrow::test
