// The queue's logic without a runner: order, jobs at once, cancel, retry, remove, duplicates.
#include "queue/QueueModel.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrow;
using namespace Qt::Literals::StringLiterals;

namespace {

// The name ends up after the only '=' in the link, and name_of(), states() and the Recorder get it
// back by cutting at the last '='. A name used in a step must therefore hold no '=' itself: "a"
// gives "...watch?v=a", and cutting that gives "a" again.
QString link_of(const QString &name)
{
    return QStringLiteral("https://www.youtube.com/watch?v=") + name;
}

// An id the model has no entry for reads as "?", so a wrong id shows up as a mismatch in the
// compared text instead of a null dereference.
QString name_of(const QueueModel &model, qint64 id)
{
    const QueueEntry *entry = model.entry(id);
    return entry ? entry->link.section(QLatin1Char('='), -1) : QStringLiteral("?");
}

// For a refused duplicate, the id in the answer is that of the entry already in the queue. Turning
// it into a name lets a row say which entry stood in the way, as in "already:a".
QString answer_text(const QueueModel &model, const QueueAnswer &answer)
{
    switch (answer.kind) {
    case QueueAnswer::Kind::Queued:
        return QStringLiteral("queued");
    case QueueAnswer::Kind::AlreadyQueued:
        return QStringLiteral("already:") + name_of(model, answer.id);
    case QueueAnswer::Kind::NotAllowed:
        return QStringLiteral("no");
    }
    return {};
}

// A runner's view of the model: every request and end, in order, as words.
struct Recorder
{
    // The connections name no receiver object, so they last as long as the model and not as long
    // as the recorder. The lambdas hold this recorder's address: it must not be moved or copied
    // elsewhere, and the model must not emit after it is gone.
    explicit Recorder(QueueModel &model)
    {
        QObject::connect(&model, &QueueModel::start_requested,
                         [this, &model](qint64 id) { events << QStringLiteral("start ") + name_of(model, id); });
        QObject::connect(&model, &QueueModel::cancel_requested,
                         [this, &model](qint64 id) { events << QStringLiteral("stop ") + name_of(model, id); });
        // One signal may carry several entries. They are joined with commas into a single event,
        // so a row can tell one batch ("ended c:cancelled,d:cancelled") from two signals in a row.
        QObject::connect(&model, &QueueModel::ended, [this](const QList<QueueEntry> &entries) {
            QStringList names;
            for (const QueueEntry &entry : entries)
                names << entry.link.section(QLatin1Char('='), -1) + QLatin1Char(':') + state_word(entry.state);
            events << QStringLiteral("ended ") + names.join(QLatin1Char(','));
        });
        QObject::connect(&model, &QueueModel::all_ended, [this](int done, int failed, int cancelled) {
            events << QStringLiteral("idle %1/%2/%3").arg(done).arg(failed).arg(cancelled);
        });
    }
    QStringList events;
};

// The "!" comes from the separate cancelling flag, not from the state: "c:starting!" is a job that
// was asked to stop and whose end has not been reported yet.
QString states(const QueueModel &model)
{
    QStringList words;
    for (const QueueEntry &entry : model.entries())
        words << entry.link.section(QLatin1Char('='), -1) + QLatin1Char(':') + state_word(entry.state)
                + (entry.cancelling ? QStringLiteral("!") : QString());
    return words.join(QLatin1Char(' '));
}

// Gives the first match in row order, so when a link was queued again after it ended, the name
// means the older entry. The row that retries "a" after a second "add a" depends on this. Steps
// without a link, such as "run" or "limit 3", get -1.
qint64 id_of(const QueueModel &model, const QString &name)
{
    for (const QueueEntry &entry : model.entries()) {
        if (entry.link == link_of(name))
            return entry.id;
    }
    return -1;
}

// Two calls with the same height give equal choices, which the rows on duplicates need: there only
// the link, or a choice changed on purpose, may make the difference.
QueueChoice video(int height = 1080)
{
    QueueChoice choice;
    choice.height = height;
    choice.folder = QStringLiteral("/tmp/out");
    return choice;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the slot
// it is named after. Each test makes its own model, so no queue state passes from one test or row
// to the next.
class TestQueueModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void steps_data();
    void steps();
    void runner_reporting_at_once_is_not_lost();
    void rows_tell_view_and_screen_reader_data();
    void rows_tell_view_and_screen_reader();
    void thousand_links_queue_at_once();
};

// Each row runs steps on a model (jobs at once 2 unless told) and checks the answers, what
// the runner was asked and told, and every entry's state in the end.
void TestQueueModel::steps_data()
{
    // The last three columns are compared as whole strings: answers and states are joined with one
    // blank, events with "; ". The steps "run", "limit" and "cancelall" give no answer, so a row
    // may have fewer answers than steps.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("states");

    QTest::newRow("in order, two at once") << "add a; add b; add c; run"
                                           << "queued queued queued"
                                           << "start a; start b"
                                           << "a:starting b:starting c:waiting";
    // There is no "run" here, so this row also fixes that a new model begins paused.
    QTest::newRow("nothing starts while paused") << "add a; add b"
                                                 << "queued queued"
                                                 << ""
                                                 << "a:waiting b:waiting";
    // With two slots, a and b start while c and d wait. "done b" frees one slot for c and "fail a"
    // the other for d. The events also fix the order: the end of a job is told before the start of
    // the one that takes its place.
    QTest::newRow("a freed slot takes the first waiting")
        << "run; add a; add b; add c; add d; progress b; done b; fail a"
        << "queued queued queued queued ok ok ok"
        << "start a; start b; ended b:done; start c; ended a:failed; start d"
        << "a:failed b:done c:starting d:starting";
    // "limit 3" starts c beside a and b. "limit 1" stops nothing, so three still run; after a and
    // b end, one is left, which fills the new limit. Only "done c" brings the number to 0 and lets
    // d start.
    QTest::newRow("more at once starts more; fewer lets running ones finish")
        << "add a; add b; add c; add d; run; limit 3; limit 1; done a; done b; done c"
        << "queued queued queued queued ok ok ok"
        << "start a; start b; start c; ended a:done; ended b:done; ended c:done; start d"
        << "a:done b:done c:done d:starting";
    // "limit 0" counts as 1, so a starts alone. "limit 9" counts as 6: b starts at once, c to f
    // start as they are added, and g and h find all six slots taken.
    QTest::newRow("jobs at once clamp to 1-6")
        << "limit 0; add a; add b; run; limit 9; add c; add d; add e; add f; add g; add h"
        << "queued queued queued queued queued queued queued queued"
        << "start a; start b; start c; start d; start e; start f"
        << "a:starting b:starting c:starting d:starting e:starting f:starting g:waiting h:waiting";
    // The duplicate is refused both while the first entry waits and after it has started, and also
    // when the link comes in its short form with extra parameters. The audio choice differs from
    // the video one, so it gets an entry of its own, which reads as "a" too.
    QTest::newRow("same link with the same choice is not queued twice")
        << "add a; add a; run; add a; add tracked:a; audio a"
        << "queued already:a already:a already:a queued"
        << "start a; start a"
        << "a:starting a:starting";
    // The ended entry keeps its row and the new one goes below it. The idle event falls between
    // them because nothing was left to run when "done a" arrived.
    QTest::newRow("a link that ended may be queued again") << "run; add a; done a; add a"
                                                           << "queued ok queued"
                                                           << "start a; ended a:done; idle 1/0/0; start a"
                                                           << "a:done a:starting";
    QTest::newRow("cancel a waiting job: it ends at once, the runner is not asked")
        << "add a; add b; add c; run; cancel c"
        << "queued queued queued ok"
        << "start a; start b; ended c:cancelled"
        << "a:starting b:starting c:cancelled";
    // The second cancel is answered "ok" but adds no second "stop a". Asking does not free the
    // slot: c starts only after the runner has reported a as cancelled.
    QTest::newRow("cancel a running job: asked once, ended when the runner says so")
        << "add a; add b; add c; run; progress a; cancel a; cancel a; cancelled a"
        << "queued queued queued ok ok ok ok"
        << "start a; start b; stop a; ended a:cancelled; start c"
        << "a:cancelled b:starting c:starting";
    // The runner's report wins over the request, so the idle counts are 1/0/0 and not 0/0/1.
    QTest::newRow("a job that finishes before its stop took is done") << "run; add a; cancel a; done a"
                                                                      << "queued ok ok"
                                                                      << "start a; stop a; ended a:done; idle 1/0/0"
                                                                      << "a:done";
    // The running jobs are asked to stop first, then c and d end together in one signal. Idle
    // waits for the last running job, b, and its counts take in all four.
    QTest::newRow("cancel all: waiting ones end, running ones are stopped")
        << "add a; add b; add c; add d; run; cancelall; cancelled a; cancelled b"
        << "queued queued queued queued ok ok"
        << "start a; start b; stop a; stop b; ended c:cancelled,d:cancelled; ended a:cancelled; ended "
           "b:cancelled; idle 0/0/4"
        << "a:cancelled b:cancelled c:cancelled d:cancelled";
    // "retry a" puts the failed entry back to waiting in its old row, so a is still listed before
    // b. "retry b" is refused because b holds the only slot. No idle event comes after b, since a
    // is waiting by then.
    QTest::newRow("retry only what failed or was cancelled, in its place")
        << "limit 1; run; add a; add b; fail a; retry a; retry b; done b"
        << "queued queued ok queued no ok"
        << "start a; ended a:failed; start b; ended b:done; start a"
        << "a:starting b:done";
    // The retry would leave two unfinished entries with the same link and choice. The refusal
    // names the newer entry, and the failed one stays as it is.
    QTest::newRow("retry of a link queued again meanwhile is refused") << "run; add a; fail a; add a; retry a"
                                                                       << "queued ok queued already:a"
                                                                       << "start a; ended a:failed; idle 0/1/0; start a"
                                                                       << "a:failed a:starting";
    // Removing a waiting or an ended entry causes no event. a is refused while it is starting, and
    // it is the only row left.
    QTest::newRow("remove anything but what starts or runs")
        << "add a; add b; add c; run; remove a; remove c; fail b; remove b"
        << "queued queued queued no ok ok ok"
        << "start a; start b; ended b:failed"
        << "a:starting";
    // A report counts only between start and end: "done a" is refused before "run", accepted once,
    // and refused when repeated. Late progress and cancel reports change nothing either.
    QTest::newRow("reports for jobs that do not run are ignored")
        << "add a; done a; fail a; run; done a; done a; progress a; cancelled a"
        << "queued no no ok no no no"
        << "start a; ended a:done; idle 1/0/0"
        << "a:done";
    // c took the slot of a, so "cancel c" reaches a started job. c still counts as running until
    // its end is reported, which is why no idle event is expected.
    QTest::newRow("the queue goes idle once nothing waits or runs")
        << "run; add a; add b; add c; fail a; done b; cancel c"
        << "queued queued queued ok ok ok"
        << "start a; start b; ended a:failed; start c; ended b:done; stop c"
        << "a:failed b:done c:starting!";
}

void TestQueueModel::steps()
{
    QFETCH(QString, steps);
    QueueModel model;
    model.set_jobs_at_once(2);
    Recorder recorder(model);
    QStringList answers;
    auto ok = [&](bool done) { answers << (done ? QStringLiteral("ok") : QStringLiteral("no")); };
    // Each step is a verb and, after the first blank, an argument. The id is looked up before the
    // step runs, so it means the entry as the steps before left it.
    for (const QString &step : steps.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString verb = step.trimmed().section(QLatin1Char(' '), 0, 0);
        const QString name = step.trimmed().section(QLatin1Char(' '), 1);
        const qint64 id = id_of(model, name);
        // "tracked:" has 8 characters, so mid(8) leaves the name. The link built here also has a
        // blank at each end, which must not keep it from being recognised as the same one.
        if (verb == QLatin1String("add") && name.startsWith(QLatin1String("tracked:")))
            answers << answer_text(
                model,
                model.add(QStringLiteral(" https://youtu.be/%1?si=XyZ&feature=share ").arg(name.mid(8)), video()));
        else if (verb == QLatin1String("add"))
            answers << answer_text(model, model.add(link_of(name), video()));
        else if (verb == QLatin1String("audio")) {
            QueueChoice choice = video();
            choice.type = QStringLiteral("audio");
            choice.height.reset();
            choice.audio_output = QStringLiteral("mp3");
            answers << answer_text(model, model.add(link_of(name), choice));
        } else if (verb == QLatin1String("run"))
            model.set_paused(false);
        else if (verb == QLatin1String("limit"))
            model.set_jobs_at_once(name.toInt());
        else if (verb == QLatin1String("progress"))
            ok(model.report_progress(id, 42, QStringLiteral("1 MB/s"), QStringLiteral("3s")));
        else if (verb == QLatin1String("done"))
            ok(model.report_done(id, {QStringLiteral("/tmp/out/") + name + QStringLiteral(".mp4")}));
        else if (verb == QLatin1String("fail"))
            ok(model.report_failed(id, QStringLiteral("HTTP Error 404: Not Found")));
        else if (verb == QLatin1String("cancelled"))
            ok(model.report_cancelled(id));
        else if (verb == QLatin1String("cancel"))
            ok(model.cancel(id));
        else if (verb == QLatin1String("cancelall"))
            model.cancel_all();
        else if (verb == QLatin1String("retry"))
            answers << answer_text(model, model.retry(id));
        else if (verb == QLatin1String("remove"))
            ok(model.remove(id));
        else
            QFAIL(qPrintable(QStringLiteral("unknown step: ") + step));
    }
    QTEST(answers.join(QLatin1Char(' ')), "answers");
    QTEST(recorder.events.join(QStringLiteral("; ")), "events");
    QTEST(states(model), "states");
    QCOMPARE(model.rowCount(), model.entries().size());
}

// A runner that fails a job inside start_requested() (its folder is gone, say) must not stop
// the next one from starting, nor start one twice.
void TestQueueModel::runner_reporting_at_once_is_not_lost()
{
    QueueModel model;
    model.set_jobs_at_once(1);
    QStringList started;
    // The lambda runs inside the emit, so report_failed() enters the model again while it is still
    // handing out jobs. That nesting is what this test is about.
    connect(&model, &QueueModel::start_requested, [&](qint64 id) {
        started << name_of(model, id);
        // The name is added before the check, so the sizes 1 and 2 fail a and b, and at size 3 c
        // is left running. With one slot, d must then wait.
        if (started.size() < 3)
            model.report_failed(id, QStringLiteral("The download folder was deleted or moved."));
    });
    QSignalSpy idle(&model, &QueueModel::all_ended);
    // All four are added while the model is paused, so that the chain of start, failure and next
    // start happens within the one call to set_paused().
    model.add_all({link_of(u"a"_s), link_of(u"b"_s), link_of(u"c"_s), link_of(u"d"_s)}, video());
    model.set_paused(false);
    QCOMPARE(started, QStringList({u"a"_s, u"b"_s, u"c"_s}));
    QCOMPARE(states(model), QStringLiteral("a:failed b:failed c:starting d:waiting"));
    // Between two failures no job runs for a moment, but others still wait, so the queue must not
    // call itself idle.
    QVERIFY(idle.isEmpty());
}

void TestQueueModel::rows_tell_view_and_screen_reader_data()
{
    QTest::addColumn<QueueChoice>("choice");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("saves");
    QTest::addColumn<QString>("state");

    QueueChoice mp3;
    mp3.type = QStringLiteral("audio");
    mp3.audio_output = QStringLiteral("mp3");
    mp3.bitrate = 192;
    // Copied from the MP3 choice, so the bitrate has to be cleared: sound kept as it is shows no
    // rate.
    QueueChoice original = mp3;
    original.audio_output = QStringLiteral("original");
    original.bitrate.reset();
    QueueChoice list = video(720);
    list.list_link = QStringLiteral("https://www.youtube.com/playlist?list=PL1");
    list.item_count = 12;
    // Left at its defaults, the choice names no height, and the text is "Video" alone.
    QueueChoice best;

    QTest::newRow("video, waiting") << video() << ""
                                    << "Video 1080p"
                                    << "Waiting";
    QTest::newRow("best video, starting") << best << "run"
                                          << "Video"
                                          << "Starting...";
    QTest::newRow("MP3, running") << mp3 << "progress"
                                  << "MP3 192 kbps"
                                  << "42.5% • 1.2 MB/s • ETA 3s";
    QTest::newRow("original sound, failed") << original << "fail"
                                            << "Audio (original)"
                                            << "Failed: HTTP Error 404";
    // The row tells of the cancelling in place of the state: the job was started and has not
    // reported its end yet.
    QTest::newRow("list, cancelling") << list << "cancel"
                                      << "Playlist, 12 items · Video 720p"
                                      << "Cancelling...";
    QTest::newRow("done") << video() << "done"
                          << "Video 1080p"
                          << "Done";
}

void TestQueueModel::rows_tell_view_and_screen_reader()
{
    QFETCH(QueueChoice, choice);
    QFETCH(QString, step);
    QueueModel model;
    const qint64 id = model.add(link_of(u"a"_s), choice).id;
    // An empty step leaves the model paused and the job waiting. Any other step starts the job
    // first, since reports are taken only for a job that was started; "run" does no more than
    // that.
    if (!step.isEmpty())
        model.set_paused(false);
    if (step == QLatin1String("progress"))
        model.report_progress(id, 42.5, QStringLiteral("1.2 MB/s"), QStringLiteral("3s"));
    else if (step == QLatin1String("fail"))
        model.report_failed(id, QStringLiteral("HTTP Error 404"));
    else if (step == QLatin1String("cancel"))
        model.cancel(id);
    else if (step == QLatin1String("done"))
        model.report_done(id, {QStringLiteral("/tmp/out/a.mp4")});
    const QModelIndex row = model.index(0);
    QTEST(row.data(QueueModel::SavesAsRole).toString(), "saves");
    QTEST(row.data(QueueModel::StateTextRole).toString(), "state");
    // The title is the link until the job names it; the screen reader hears all three.
    QCOMPARE(row.data().toString(), link_of(u"a"_s));
    QFETCH(QString, saves);
    QFETCH(QString, state);
    QCOMPARE(row.data(Qt::AccessibleTextRole).toString(), link_of(u"a"_s) + u", "_s + saves + u", "_s + state);
    // Once the model takes the title, it replaces the link at the front of the spoken text, while
    // the other two parts stay the same.
    if (model.report_title(id, QStringLiteral("A title")))
        QCOMPARE(row.data(Qt::AccessibleTextRole).toString(), u"A title, "_s + saves + u", "_s + state);
}

// A thousand pasted links: queued in one insertion, not one row and one write at a time.
void TestQueueModel::thousand_links_queue_at_once()
{
    QStringList links;
    // Padding to four digits gives v0000 to v0999. The names all differ, so no link is refused as
    // a duplicate.
    for (int n = 0; n < 1000; ++n)
        links << link_of(QStringLiteral("v%1").arg(n, 4, 10, QLatin1Char('0')));
    // The block may be run many times for one measurement, so the model and the spy are made anew
    // inside it. Otherwise a second pass would meet a queue that already holds the links.
    QBENCHMARK
    {
        QueueModel model;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        const QList<QueueAnswer> answers = model.add_all(links, video());
        QCOMPARE(model.rowCount(), 1000);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(answers.last().kind, QueueAnswer::Kind::Queued);
    }
}

// The main made here sets up a QCoreApplication, so the test needs no display. The moc output is
// included after it because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestQueueModel)
#include "test_queue_model.moc"
