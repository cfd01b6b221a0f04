#include "ui/DownloaderApp.h"

#include "common/Error.h"
#include "common/Paths.h"
#include "downloader/FormatChoice.h"
#include "downloader/Subtitles.h"
#include "params/Params.h"
#include "queue/LinkList.h"
#include "queue/QueueModel.h"
#include "settings/AppSettings.h"
#include "ui/Controls.h"
#include "ui/DoneNotifier.h"
#include "ui/EngineUpdate.h"
#include "ui/FailureBar.h"
#include "ui/HistoryView.h"
#include "ui/JobRunner.h"
#include "ui/LanguageChoice.h"
#include "ui/PlaylistJobs.h"
#include "ui/PlaylistPanel.h"
#include "ui/QueueView.h"
#include "ui/Styles.h"
#include "ui/SubtitleOption.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace kestrow {

using namespace controls;

namespace {

constexpr int PROGRESS_STEPS = 1000;
constexpr qsizetype KEPT_OWN_LINES = 5000; // the window's own lines; each job keeps its own

} // namespace

DownloaderApp::DownloaderApp(QWidget *root_window, std::unique_ptr<UiServices> services, UpdateSource update_source)
    : QObject(root_window), root(root_window), m_services(std::move(services)),
      m_update_source(std::move(update_source))
{
    root->setWindowTitle(Params::window_title());
    root->setMinimumSize(Params::size(QStringLiteral("windowMinSize")));
    root->setMaximumSize(Params::size(QStringLiteral("windowMaxSize")));
    root->resize(Params::size(QStringLiteral("windowSize")));
    build();
    const SettingsRecord settings = AppSettings::load();
    saved_path_var.set(settings.saved_path.value_or(AppSettings::default_saved_path()));
    m_committed_folder = saved_path_var.get();
    log_lines(m_runner->run_queue(QueueModel::default_path(),
                                  settings.jobs_at_once.value_or(AppSettings::DEFAULT_JOBS_AT_ONCE)));
    m_queue_view->show_jobs_at_once();
    m_subtitles->restore(settings);
    m_language->restore(settings);
    done_notifier->restore(settings);
    for (QComboBox *combo : {download_type_combo, subtitles_combo, video_quality_combo, video_format_combo,
                             audio_format_combo, audio_bitrate_combo})
        enable_combo_click_anywhere(combo);
    update_audio_ui();
}

DownloaderApp::~DownloaderApp()
{
    // The window is going: its jobs end now, before the parts whose flows they run go.
    m_runner->stop_all();
}

void DownloaderApp::build()
{
    auto *layout = new QVBoxLayout(root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    build_link_rows(layout);
    build_type_row(layout);
    m_playlists = new PlaylistJobs(*this, *m_services, root, this);
    playlist_panel = m_playlists->panel;
    add_row(layout, playlist_panel, 10, 0, 5);
    connect(playlist_panel, &PlaylistPanel::scope_changed, this, &DownloaderApp::update_audio_ui);
    build_option_cards(layout);
    // The bar and its label sit in row 6; the runner shows the jobs' reports on them.
    progress = new QProgressBar;
    progress_label = new QLabel(QStringLiteral("0%"));
    m_runner = new JobRunner(progress, progress_label, root, m_update_source, this);
    build_job_row(layout);
    build_progress_row(layout);
    failure_bar = new FailureBar(*this, *m_services, root);
    add_row(layout, failure_bar, 10, 0, 5);
    build_log_row(layout);
    bind_values();
    retranslate();
    connect_actions();
}

void DownloaderApp::build_link_rows(QVBoxLayout *layout)
{
    // Row 1: the link
    url_entry = make_entry();
    analyze_button = make_button(styles::Look::LightButton, {100, 32});
    m_texts.url_heading = make_label(true);
    QFrame *link_card = make_entry_card(m_texts.url_heading, url_entry, analyze_button);
    // Beside Analyze: a file of links, one a line, each queued.
    links_file_button = make_button(styles::Look::LightButton, {100, 32});
    if (auto *line = qobject_cast<QBoxLayout *>(link_card->layout()->itemAt(1)->layout()))
        line->addWidget(links_file_button);
    add_row(layout, link_card, 10, 10, 5);

    // Row 2: the folder
    saved_path_entry = make_entry();
    browse_button = make_button(styles::Look::LightButton, {100, 32});
    m_texts.saved_path_heading = make_label(true);
    add_row(layout, make_entry_card(m_texts.saved_path_heading, saved_path_entry, browse_button), 10, 0, 5);
}

void DownloaderApp::build_type_row(QVBoxLayout *layout)
{
    // Row 3: the type
    QFrame *type_card = make_card(styles::Look::CardFilled);
    auto *type_line = new QHBoxLayout(type_card);
    type_line->setContentsMargins(10, 8, 10, 8);
    type_line->setSpacing(5);
    m_texts.type_label = make_label(false);
    type_line->addWidget(m_texts.type_label);
    download_type_combo = make_choice({QStringLiteral("video"), QStringLiteral("audio")}, 130);
    m_texts.type_label->setBuddy(download_type_combo);
    type_line->addWidget(download_type_combo);
    type_line->addSpacing(15);
    m_subtitles = new SubtitleOption(*this, this);
    m_subtitles->add_to(type_line);
    subtitles_combo = m_subtitles->combo;
    subtitle_choice = m_subtitles->choice;
    subtitles_note = m_subtitles->note;
    type_line->addStretch(1);
    auto *type_rows = new QVBoxLayout;
    type_rows->setContentsMargins(0, 0, 0, 0);
    type_rows->addWidget(type_card);
    type_rows->addWidget(subtitles_note);
    auto *type_block = new QWidget;
    type_block->setLayout(type_rows);
    add_row(layout, type_block, 10, 5, 5);
}

void DownloaderApp::build_option_cards(QVBoxLayout *layout)
{
    // Row 4: one option card at a time, in the same place
    video_quality_combo = make_choice({format_choice::BEST_QUALITY, format_choice::MAX_1080P}, 160);
    video_format_combo = make_choice({});
    m_texts.quality_label = make_label(false);
    m_texts.format_label = make_label(false);
    video_frame
        = make_option_card(m_texts.quality_label, video_quality_combo, m_texts.format_label, video_format_combo);
    audio_format_combo = make_choice(
        {QStringLiteral("original"), QStringLiteral("mp3"), QStringLiteral("m4a"), QStringLiteral("opus")}, 130);
    QStringList bitrates{QStringLiteral("auto")};
    for (const int rate : format_choice::STANDARD_BITRATES)
        bitrates << QString::number(rate);
    audio_bitrate_combo = make_choice(bitrates, 130);
    m_texts.output_label = make_label(false);
    m_texts.bitrate_label = make_label(false);
    audio_frame
        = make_option_card(m_texts.output_label, audio_format_combo, m_texts.bitrate_label, audio_bitrate_combo);
    options_frame = new QFrame;
    auto *options_layout = new QVBoxLayout(options_frame);
    options_layout->setContentsMargins(10, 5, 10, 5);
    options_layout->addWidget(video_frame);
    options_layout->addWidget(audio_frame);
    layout->addWidget(options_frame);
}

void DownloaderApp::build_job_row(QVBoxLayout *layout)
{
    // Row 5: the job buttons
    download_button = make_button(styles::Look::DownloadButton, {120, 36});
    paste_download_button = make_button(styles::Look::PasteButton, {150, 36});
    auto *buttons = new QWidget;
    auto *buttons_line = new QHBoxLayout(buttons);
    buttons_line->setContentsMargins(0, 0, 0, 0);
    buttons_line->setSpacing(10);
    buttons_line->addWidget(download_button);
    buttons_line->addWidget(paste_download_button);
    cancel_button = m_runner->cancel_button;
    buttons_line->addWidget(cancel_button);
    history_view = new HistoryView(queue(), *this, *m_services, root, this);
    history_view->add_to(buttons_line);
    buttons_line->addStretch(1);
    m_update = new EngineUpdate(*this, m_update_source, this);
    update_button = m_update->button;
    buttons_line->addWidget(update_button);
    add_row(layout, buttons, 10, 8, 8);
}

void DownloaderApp::build_progress_row(QVBoxLayout *layout)
{
    // Row 6: progress
    progress->setRange(0, PROGRESS_STEPS);
    progress->setValue(0);
    progress->setTextVisible(false);
    progress->setFixedHeight(12);
    styles::apply(progress, styles::Look::Progress);
    progress_label->setTextFormat(Qt::PlainText);
    styles::apply(progress_label, styles::Look::Label);
    auto *progress_row = new QWidget;
    auto *progress_line = new QHBoxLayout(progress_row);
    progress_line->setContentsMargins(0, 0, 0, 0);
    progress_line->setSpacing(10);
    progress_line->addWidget(progress, 1);
    progress_line->addWidget(progress_label);
    add_row(layout, progress_row, 10, 5, 5);
}

void DownloaderApp::build_log_row(QVBoxLayout *layout)
{
    // Row 7: the log, taking the rest of the height; the language choice sits at its heading's end.
    QFrame *log_card = make_card(styles::Look::CardFilled);
    auto *log_layout = new QVBoxLayout(log_card);
    log_layout->setContentsMargins(0, 0, 0, 0);
    log_layout->setSpacing(0);
    auto *heading = new QHBoxLayout;
    heading->setContentsMargins(10, 6, 10, 2);
    heading->setSpacing(5);
    m_texts.log_heading = make_label(true);
    heading->addWidget(m_texts.log_heading);
    heading->addStretch(1);
    // The job row has no room left for it at the window's least width.
    m_queue_view = new QueueView(m_runner->queue(), *m_services, this);
    heading->addWidget(m_queue_view->jobs_label);
    heading->addWidget(m_queue_view->jobs_at_once);
    heading->addSpacing(10);
    done_notifier = new DoneNotifier(queue(), *m_services, root, this);
    done_notifier->add_to(heading);
    heading->addSpacing(10);
    m_language = new LanguageChoice(this);
    m_language->add_to(heading);
    language_combo = m_language->combo;
    log_layout->addLayout(heading);
    log_text = new QPlainTextEdit;
    log_text->setReadOnly(true);
    log_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    log_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QFont mono(QStringLiteral("Menlo"));
    mono.setFamilies({QStringLiteral("Menlo"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("Consolas"), QStringLiteral("Monospace")});
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(11);
    log_text->setFont(mono);
    // A few lines at the least: the rows above, all shown at once, keep the room they need.
    log_text->setMinimumHeight(3 * QFontMetrics(mono).lineSpacing());
    styles::apply(log_text, styles::Look::Log);
    add_row(log_layout, log_text, 5, 2, 5, 1);
    // The queue above the log: the two share the height the rows above leave.
    queue_view = m_queue_view->widget;
    QFrame *queue_card = make_card(styles::Look::CardFilled);
    auto *queue_layout = new QVBoxLayout(queue_card);
    queue_layout->setContentsMargins(5, 3, 5, 3);
    queue_layout->addWidget(queue_view);
    auto *split = new QSplitter(Qt::Vertical);
    split->setChildrenCollapsible(false);
    split->addWidget(queue_card);
    split->addWidget(log_card);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 2);
    // An empty queue takes no room from the log.
    const auto show_queue = [this, queue_card] { queue_card->setVisible(m_runner->queue().rowCount() > 0); };
    connect(&m_runner->queue(), &QAbstractItemModel::rowsInserted, queue_card, show_queue);
    connect(&m_runner->queue(), &QAbstractItemModel::rowsRemoved, queue_card, show_queue);
    connect(&m_runner->queue(), &QAbstractItemModel::modelReset, queue_card, show_queue);
    show_queue();
    add_row(layout, split, 10, 5, 10, 1);
}

void DownloaderApp::bind_values()
{
    url_var = BoundText(url_entry);
    saved_path_var = BoundText(saved_path_entry);
    download_type_var = BoundText(download_type_combo);
    video_quality_var = BoundText(video_quality_combo);
    video_format_var = BoundText(video_format_combo);
    audio_format_var = BoundText(audio_format_combo);
    audio_bitrate_var = BoundText(audio_bitrate_combo);
    download_type_var.set(QStringLiteral("audio"));
    video_quality_var.set(format_choice::MAX_1080P);
    video_format_var.set(QString());
    audio_format_var.set(QStringLiteral("mp3"));
    audio_bitrate_var.set(QStringLiteral("auto"));
}

void DownloaderApp::connect_actions()
{
    connect(analyze_button, &QPushButton::clicked, this, &DownloaderApp::start_analyze);
    connect(download_button, &QPushButton::clicked, this, &DownloaderApp::start_download);
    connect(paste_download_button, &QPushButton::clicked, this, &DownloaderApp::paste_and_download);
    connect(links_file_button, &QPushButton::clicked, this, &DownloaderApp::add_links_from_file);
    root->setAcceptDrops(true);
    connect(browse_button, &QPushButton::clicked, this, &DownloaderApp::browse_saved_path);
    connect(download_type_combo, &QComboBox::textActivated, this, &DownloaderApp::on_download_type_changed);
    connect(audio_format_combo, &QComboBox::textActivated, m_subtitles, &SubtitleOption::update_note);
    connect(video_quality_combo, &QComboBox::textActivated, this, &DownloaderApp::on_video_quality_changed);
    connect(saved_path_entry, &QLineEdit::returnPressed, this, &DownloaderApp::save_saved_path);
    connect(m_runner, &JobRunner::logged, this, &DownloaderApp::log, Qt::DirectConnection);
    connect(m_runner, &JobRunner::cancelled, this, &DownloaderApp::job_cancelled);
    connect(m_runner, &JobRunner::failed, failure_bar, &FailureBar::show_failure);
    connect(m_queue_view, &QueueView::logged, this, &DownloaderApp::log);
    connect(m_queue_view, &QueueView::selection_changed, this, &DownloaderApp::show_lines_of);
    connect(m_runner, &JobRunner::job_logged, this, [this](qint64 id, const QString &line) {
        if (id == m_queue_view->selected_id())
            append_to_log({line});
    });
    connect(&m_runner->queue(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &first, const QModelIndex &last) {
                const int row = m_runner->queue().row_of(m_queue_view->selected_id());
                if (row >= first.row() && row <= last.row())
                    show_row_progress(m_queue_view->selected_id());
            });
    connect(failure_bar, &FailureBar::engine_update_wanted, m_update, &EngineUpdate::start);
    root->installEventFilter(this);
    url_entry->installEventFilter(this);
    saved_path_entry->installEventFilter(this);
}

bool DownloaderApp::eventFilter(QObject *watched, QEvent *event)
{
    const bool primary_press
        = event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    if (watched == root && event->type() == QEvent::LanguageChange) {
        retranslate();
    } else if (watched == root && event->type() == QEvent::LayoutRequest && root->layout()) {
        // Never smaller than its rows need, in any language and with every row shown; never
        // smaller than its own least size either.
        const QSize least = Params::size(QStringLiteral("windowMinSize"));
        root->setMinimumSize(least.expandedTo(root->layout()->minimumSize()).boundedTo(root->maximumSize()));
    } else if (watched == root && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove)) {
        auto *drag = static_cast<QDropEvent *>(event);
        if (drag->mimeData()->hasUrls() || drag->mimeData()->hasText()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (watched == root && event->type() == QEvent::Drop) {
        dropped(*static_cast<QDropEvent *>(event)->mimeData());
        return true;
    } else if (watched == url_entry && event->type() == QEvent::KeyPress
               && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
        // The field is one line: pasted links, one a line, stay apart.
        if (const std::optional<QString> text = m_services->clipboard_text()) {
            url_entry->insert(QString(*text)
                                  .replace(QLatin1Char('\r'), QLatin1Char(' '))
                                  .replace(QLatin1Char('\n'), QLatin1Char(' '))
                                  .trimmed());
            return true;
        }
    } else if (watched == url_entry && primary_press) {
        QTimer::singleShot(0, url_entry, [entry = url_entry] { entry->selectAll(); });
    } else if (watched == saved_path_entry && event->type() == QEvent::FocusOut) {
        save_saved_path();
    } else if (primary_press) {
        for (QComboBox *combo : std::as_const(m_click_anywhere)) {
            if (watched == combo->lineEdit()) {
                press_arrow(combo, *static_cast<QMouseEvent *>(event));
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

// A press on the text part is handed to the box as a press on its arrow: the box then opens
// its list the way it does for the arrow, and the release of the same click leaves it open.
// Opening it directly from here lets that release close it again at once.
void DownloaderApp::press_arrow(QComboBox *combo, const QMouseEvent &press)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    const QPoint arrow
        = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo).center();
    QMouseEvent on_arrow(QEvent::MouseButtonPress, arrow, combo->mapToGlobal(arrow), press.button(), press.buttons(),
                         press.modifiers(), press.pointingDevice());
    QCoreApplication::sendEvent(combo, &on_arrow);
}

void DownloaderApp::dropped(const QMimeData &data)
{
    QStringList texts;
    for (const QUrl &url : data.urls()) {
        if (url.isLocalFile())
            queue_file(url.toLocalFile());
        else
            texts << url.toString();
    }
    if (texts.isEmpty() && data.urls().isEmpty() && data.hasText())
        texts << data.text();
    if (!texts.isEmpty())
        queue_text(texts.join(QLatin1Char('\n')));
}

void DownloaderApp::enable_combo_click_anywhere(QComboBox *combo)
{
    if (!combo || m_click_anywhere.contains(combo))
        return;
    m_click_anywhere << combo;
    if (combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
}

void DownloaderApp::post(std::function<void()> task)
{
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

void DownloaderApp::start_job(Job::Body body, std::function<void(const QString &)> on_failure)
{
    m_runner->start(std::move(body), std::move(on_failure));
}

void DownloaderApp::log(const QString &message)
{
    log_lines({message});
}

void DownloaderApp::log_lines(const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    post([this, lines] {
        m_own_lines << lines;
        if (m_own_lines.size() > KEPT_OWN_LINES)
            m_own_lines.remove(0, m_own_lines.size() - KEPT_OWN_LINES);
        if (m_queue_view->selected_id() == 0)
            append_to_log(lines);
    });
}

void DownloaderApp::append_to_log(const QStringList &lines)
{
    log_text->appendPlainText(lines.join(QLatin1Char('\n')));
    QScrollBar *bar = log_text->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void DownloaderApp::show_lines_of(qint64 id)
{
    m_runner->set_selected(id);
    log_text->clear();
    append_to_log(id ? m_runner->lines_of(id) : m_own_lines);
    show_row_progress(id);
}

void DownloaderApp::show_row_progress(qint64 id)
{
    const int row = m_runner->queue().row_of(id);
    if (row < 0)
        return;
    const QModelIndex index = m_runner->queue().index(row);
    const auto state = QueueState(index.data(QueueModel::StateRole).toInt());
    const double fraction = state == QueueState::Done ? 1.0
        : state == QueueState::Cancelled              ? 0.0
                                                      : index.data(QueueModel::PercentRole).toDouble() / 100;
    m_runner->set_progress(fraction, index.data(QueueModel::StateTextRole).toString());
}

void DownloaderApp::clear_log()
{
    m_own_lines.clear();
    m_queue_view->select(0);
    log_text->clear();
}

void DownloaderApp::on_download_type_changed(const QString &)
{
    update_audio_ui();
}

void DownloaderApp::update_audio_ui()
{
    video_frame->hide();
    audio_frame->hide();
    // A list's items are not known one by one: its own height rule stands for the Format field.
    const bool list = playlist_panel->chosen_list() != nullptr;
    const bool video = download_type_var.value() == QStringLiteral("video");
    playlist_panel->height_combo->setVisible(list && video);
    if (list && video)
        return;
    if (video)
        video_frame->show();
    else
        audio_frame->show();
    m_subtitles->update_note();
}

void DownloaderApp::save_saved_path()
{
    QString path = saved_path_var.get().trimmed();
    if (path.isEmpty()) {
        path = AppSettings::default_saved_path();
        saved_path_var.set(path);
    }
    try {
        // Another instance may have saved a folder of its own since: only a change is written.
        if (path == m_committed_folder && QFileInfo::exists(AppSettings::get_config_file()))
            return;
        if (AppSettings::save({path}))
            m_committed_folder = path;
    } catch (const std::exception &) {
        // The folder stays as typed for this run; a settings folder that cannot
        // be made must not stop a download.
    }
}

void DownloaderApp::browse_saved_path()
{
    QString start = saved_path_var.get().trimmed();
    if (start.isEmpty())
        start = AppSettings::default_saved_path();
    start = expand_home(start);
    if (!QFileInfo(start).isDir())
        start = home_folder();
    const std::optional<QString> chosen = m_services->choose_folder(root, tr("Select download folder"), start);
    if (!chosen || chosen->isEmpty())
        return;
    saved_path_var.set(with_tilde(*chosen));
    save_saved_path();
}

void DownloaderApp::set_job_buttons_enabled(bool enabled)
{
    // Download and Paste & Download only queue: they stay free while any job runs.
    analyze_button->setEnabled(enabled);
    update_button->setEnabled(enabled);
    if (!enabled) // a new job: the last one's failure is no longer the news
        failure_bar->clear();
    // While the job buttons rest, a job runs: it can be cancelled.
    m_runner->set_running(!enabled);
}

void DownloaderApp::cancel_job()
{
    m_runner->cancel();
}

void DownloaderApp::job_cancelled()
{
    set_job_buttons_enabled(true);
    set_progress_text(0, [] { return tr("Cancelled"); });
    log(tr("Cancelled."));
}

void DownloaderApp::set_progress_text(double fraction, std::function<QString()> text)
{
    m_runner->set_progress_text(fraction, std::move(text));
}

void DownloaderApp::set_progress(double fraction, const QString &label)
{
    m_runner->set_progress(fraction, label);
}

void DownloaderApp::start_update()
{
    m_update->start();
}

bool DownloaderApp::job_buttons_enabled() const
{
    return analyze_button->isEnabled();
}

WindowPort::Choices DownloaderApp::choices() const
{
    return {download_type_var.value(), audio_format_var.value(), audio_format_var.get(), get_selected_audio_bitrate()};
}

QString DownloaderApp::take_folder()
{
    save_saved_path();
    return saved_path_var.get().trimmed();
}

QueueModel &DownloaderApp::queue() const
{
    return m_runner->queue();
}

double DownloaderApp::progress_value() const
{
    return m_runner->progress_value();
}

// ---- Analyze

std::optional<QString> DownloaderApp::take_link(const QString &box_title)
{
    const QString url = url_var.get().trimmed();
    if (url.isEmpty()) {
        m_services->show_warning(root, box_title, tr("Please enter a YouTube URL."));
        return std::nullopt;
    }
    const QString canonical = Downloader::normalize_url(url);
    // The list a link to one of its videos names goes with the video's canonical link.
    if (const std::optional<QString> list = playlist_link_of(url))
        m_list_link.emplace(canonical, *list);
    else if (m_list_link && m_list_link->first != canonical)
        m_list_link.reset();
    url_var.set(canonical);
    return canonical;
}

void DownloaderApp::start_analyze()
{
    const std::optional<QString> link = take_link(tr("Analyze"));
    if (!link)
        return;
    const QString url = *link;
    set_job_buttons_enabled(false);
    set_progress(0, QStringLiteral("0%"));
    clear_log(); // the analysis's lines are the news
    start_job([this, url, list = list_link_of(url)](JobContext &job) { analyze_worker(job, url, list); },
              [this](const QString &message) { analysis_failed(message); });
}

std::optional<QString> DownloaderApp::list_link_of(const QString &url) const
{
    return m_list_link && m_list_link->first == url ? std::optional(m_list_link->second) : std::nullopt;
}

DownloaderApp::Analysis DownloaderApp::run_analysis(JobContext &job, const QString &url,
                                                    const std::optional<QString> &list_link)
{
    Analysis analysis;
    Downloader downloader = job.downloader();
    analysis.info = downloader.analyze(url);
    analysis.video_formats = Downloader::get_video_formats(analysis.info);
    analysis.audio_formats = Downloader::get_audio_formats(analysis.info);
    analysis.source_bitrate = Downloader::get_best_audio_bitrate(analysis.info);
    analysis.playlist = playlist_of(analysis.info, url);
    if (!analysis.playlist && list_link) {
        // The video is what was asked for; its list is only offered.
        try {
            analysis.playlist = downloader.analyze_playlist(*list_link);
            analysis.one_video_of_list = analysis.playlist.has_value();
        } catch (const Cancelled &) {
            throw;
        } catch (const Error &error) {
            job.log(tr("The playlist could not be analyzed: %1").arg(error.message()));
        }
    }
    return analysis;
}

void DownloaderApp::analyze_worker(JobContext &job, const QString &url, const std::optional<QString> &list_link)
{
    post([this, url, a = run_analysis(job, url, list_link)] {
        if (a.playlist)
            m_runner->remember_list(*a.playlist);
        playlist_panel->show_playlist(a.playlist, a.one_video_of_list);
        analysis_finished(url, a.info, a.video_formats, a.audio_formats, a.source_bitrate);
    });
}

QString DownloaderApp::label_of(const VideoFormatEntry *format) const
{
    if (!format)
        return {};
    const qsizetype index = format - video_formats.constData();
    for (const auto &[label, entry] : video_format_map) {
        if (entry == index)
            return label;
    }
    return {};
}

void DownloaderApp::analysis_finished(const QString &url, const MediaInfo &info, const QList<VideoFormatEntry> &videos,
                                      const QList<AudioFormatEntry> &audios, std::optional<int> bitrate)
{
    show_analysis(url, info, videos, audios, bitrate);
    set_job_buttons_enabled(true);
}

void DownloaderApp::show_analysis(const QString &url, const MediaInfo &info, const QList<VideoFormatEntry> &videos,
                                  const QList<AudioFormatEntry> &audios, std::optional<int> bitrate)
{
    video_info = info;
    analyzed_url = url;
    m_runner->remember_analysis(url, info);
    video_formats = videos;
    audio_formats = audios;
    source_bitrate = bitrate;

    video_format_map.clear();
    QHash<QString, size_t> place; // of each label in the map: thousands of formats are no rarity
    for (qsizetype i = 0; i < video_formats.size(); ++i) {
        if (video_formats[i].height == 0)
            continue;
        const QString label = format_choice::format_label(video_formats[i]);
        if (const auto same = place.constFind(label); same != place.cend())
            video_format_map[*same].second = i; // a later entry with the same label replaces the earlier
        else {
            place.insert(label, video_format_map.size());
            video_format_map.emplace_back(label, i);
        }
    }
    QStringList labels;
    for (const auto &item : video_format_map)
        labels << item.first;
    video_format_combo->clear();
    video_format_combo->addItems(labels);
    video_format_var.set(label_of(get_default_video_format()));

    // One post for the lot: thousands of formats, one line each, would hold the window up.
    QStringList lines;
    lines << (source_bitrate && *source_bitrate != 0 ? tr("Source audio: %1 kbps").arg(*source_bitrate)
                                                     : tr("Source audio: unknown"));
    lines << tr("Video formats: %1").arg(video_formats.size());
    for (const VideoFormatEntry &entry : std::as_const(video_formats))
        lines << QStringLiteral("  ") + format_choice::video_log_line(entry);
    lines << tr("Audio formats: %1").arg(audio_formats.size());
    for (const AudioFormatEntry &entry : std::as_const(audio_formats))
        lines << QStringLiteral("  ") + format_choice::audio_log_line(entry);
    log_lines(lines);

    m_subtitles->show_offered(info);
}

void DownloaderApp::analysis_failed(const QString &error)
{
    set_job_buttons_enabled(true);
    set_progress_text(progress_value(), [] { return tr("Analyze failed"); });
    log(tr("Analyze failed: %1").arg(error));
    m_services->show_error(root, tr("Analyze failed"), error);
}

const VideoFormatEntry *DownloaderApp::get_default_video_format() const
{
    // The very entry of the list (one of equal formats), so that its own label is the one shown.
    const std::optional<qsizetype> pick = format_choice::default_video_format(video_formats, video_quality_var.value());
    return pick ? &video_formats[*pick] : nullptr;
}

void DownloaderApp::on_video_quality_changed(const QString &)
{
    if (video_formats.isEmpty())
        return;
    if (const VideoFormatEntry *pick = get_default_video_format())
        video_format_var.set(label_of(pick));
}

// ---- Download

void DownloaderApp::start_download()
{
    // Several links in the field: one job each, the window's choice as a rule.
    const LinkList given = parse_links(url_var.get());
    if (given.links.size() > 1 || (!given.links.isEmpty() && !given.not_links.isEmpty())) {
        queue_text(url_var.get());
        return;
    }
    const std::optional<QString> link = take_link(tr("Download"));
    if (!link)
        return;
    const std::optional<QueueChoice> choice = queue_choice(*link);
    if (!choice)
        return;
    queue_links({*link}, *choice);
}

std::optional<QueueChoice> DownloaderApp::queue_choice(const QString &url)
{
    QueueChoice choice;
    choice.type = download_type_var.value();
    const bool video = choice.type == QStringLiteral("video");
    // What was chosen among the analysed formats holds for the analysed link only; any other
    // link takes the rule the fields show.
    const bool analysed = video_info && analyzed_url == url;
    const Playlist *list = analysed ? playlist_panel->chosen_list() : nullptr;
    if (list) {
        std::optional<QueueChoice> listed = m_playlists->queue_choice(*list, choice.type);
        if (!listed)
            return std::nullopt;
        choice = *listed;
    } else if (video && analysed) {
        const QString label = video_format_var.get();
        auto found = std::find_if(video_format_map.begin(), video_format_map.end(),
                                  [&](const auto &item) { return item.first == label; });
        if (found == video_format_map.end()) {
            m_services->show_warning(root, tr("Download"), tr("Please select a video format."));
            return std::nullopt;
        }
        const VideoFormatEntry &format = video_formats[found->second];
        choice.video_format = format.format_id;
        choice.height = format.height;
    } else if (video) {
        if (video_quality_var.value() == format_choice::MAX_1080P)
            choice.height = 1080;
    } else {
        choice.audio_output = audio_format_var.value();
        // "Auto" follows the source, which only an analysis knows: the job resolves it.
        if (analysed || audio_bitrate_var.value() != QStringLiteral("auto"))
            choice.bitrate = get_selected_audio_bitrate();
    }
    if (analysed && !list)
        choice.subtitle_languages = subtitles::languages_of(m_subtitles->chosen());
    choice.folder = take_folder();
    return choice;
}

QueueChoice DownloaderApp::rule_choice()
{
    QueueChoice choice;
    choice.type = download_type_var.value();
    if (choice.type == QStringLiteral("video")) {
        // A format chosen among the analysed ones stands for its height.
        const QString label = video_format_var.get();
        auto found = std::find_if(video_format_map.begin(), video_format_map.end(),
                                  [&](const auto &item) { return item.first == label; });
        if (found != video_format_map.end())
            choice.height = video_formats[found->second].height;
        else if (video_quality_var.value() == format_choice::MAX_1080P)
            choice.height = 1080;
    } else {
        choice.audio_output = audio_format_var.value();
        if (audio_bitrate_var.value() != QStringLiteral("auto"))
            choice.bitrate = get_selected_audio_bitrate();
    }
    choice.subtitle_languages = subtitles::languages_of(m_subtitles->chosen());
    choice.folder = take_folder();
    return choice;
}

void DownloaderApp::queue_text(const QString &text)
{
    const LinkList given = parse_links(text);
    QStringList lines;
    for (const LinkLine &word : given.not_links)
        lines << tr("Line %1 is not a link: %2").arg(word.line).arg(word.text);
    for (const LinkLine &word : given.repeated)
        lines << tr("Line %1 repeats a link given before: %2").arg(word.line).arg(word.text);
    log_lines(lines);
    if (given.links.isEmpty()) {
        m_services->show_warning(root, tr("Download"), tr("No link was found."));
        return;
    }
    queue_links(given.links, rule_choice());
}

void DownloaderApp::add_links_from_file()
{
    const std::optional<QString> path = m_services->choose_file(root, tr("Add links from a file"), home_folder(),
                                                                tr("Text files (*.txt);;All files (*)"));
    if (path && !path->isEmpty())
        queue_file(*path);
}

void DownloaderApp::queue_file(const QString &path)
{
    QFile file(path);
    // A file of links is small; anything far larger is no such file.
    constexpr qint64 MOST_BYTES = 16 * 1024 * 1024;
    if (file.size() > MOST_BYTES || !file.open(QIODevice::ReadOnly)) {
        m_services->show_warning(root, tr("Add links from a file"),
                                 tr("Could not read %1").arg(QDir::toNativeSeparators(path)));
        return;
    }
    queue_text(QString::fromUtf8(file.readAll()));
}

void DownloaderApp::queue_links(const QStringList &links, const QueueChoice &choice)
{
    failure_bar->clear(); // a new job: the last one's failure is no longer the news
    const QList<QueueAnswer> answers = m_runner->queue().add_all(links, choice);
    // One job queued: its row is selected, and the log and the bar follow it.
    if (answers.size() == 1 && answers[0].kind != QueueAnswer::Kind::NotAllowed)
        m_queue_view->select(answers[0].id);
    QStringList lines;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        if (answers[i].kind == QueueAnswer::Kind::AlreadyQueued)
            lines << tr("Already in the queue: %1").arg(links[i]);
        else if (answers[i].kind == QueueAnswer::Kind::NotAllowed)
            lines << tr("Not queued: %1").arg(links[i]);
    }
    if (!lines.isEmpty())
        log_lines(lines);
}

void DownloaderApp::show_progress(const JobProgress &report)
{
    m_runner->show_progress(report);
}

void DownloaderApp::paste_and_download()
{
    const std::optional<QString> text = m_services->clipboard_text();
    if (!text) {
        m_services->show_warning(root, tr("Paste & Download"), tr("Clipboard does not contain text."));
        return;
    }
    const QString url = text->trimmed();
    if (url.isEmpty()) {
        m_services->show_warning(root, tr("Paste & Download"), tr("Clipboard is empty."));
        return;
    }
    // Several links, one a line (a file's text, say): each is queued, the field left as it is.
    if (parse_links(url).links.size() > 1) {
        queue_text(url);
        return;
    }
    url_var.set(url);
    start_download();
}

int DownloaderApp::get_recommended_bitrate(std::optional<int> bitrate)
{
    return format_choice::recommended_bitrate(bitrate);
}

int DownloaderApp::get_selected_audio_bitrate() const
{
    // "Auto" is the recommendation for the analysed source, the one rule for it.
    const QString choice = audio_bitrate_var.value();
    if (choice == QStringLiteral("auto"))
        return get_recommended_bitrate(source_bitrate);
    return format_choice::selected_bitrate(choice, source_bitrate);
}

} // namespace kestrow
