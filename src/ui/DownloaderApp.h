#pragma once

#include "downloader/Downloader.h"
#include "downloader/FormatEntries.h"
#include "downloader/Job.h"
#include "engine/EngineFailure.h"
#include "queue/QueueEntry.h"
#include "ui/BoundText.h"
#include "ui/UiServices.h"
#include "ui/WindowPort.h"
#include "update/EngineRelease.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QMimeData;
class QMouseEvent;

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace kestrow {

class DoneNotifier;
class EngineUpdate;
class FailureBar;
class HistoryView;
class JobRunner;
class LanguageChoice;
class PlaylistJobs;
class PlaylistPanel;
class QueueModel;
class QueueView;
class SubtitleChoice;
class SubtitleOption;

// The window: builds the rows and places its parts' widgets in them, shows what jobs report and
// forwards the user's actions. The parts reach it only through WindowPort; the jobs themselves
// run in the core on a worker thread, started and stopped by the JobRunner.
class DownloaderApp : public QObject, public WindowPort
{
    Q_OBJECT

public:
    // update_source: where engine updates come from and the key they must be signed with.
    explicit DownloaderApp(QWidget *root, std::unique_ptr<UiServices> services = UiServices::standard(),
                           UpdateSource update_source = UpdateSource::official());
    // Ends a running job at once: its engine is stopped, nothing reaches the window.
    ~DownloaderApp() override;

    void log(const QString &message) override; // any thread
    void on_download_type_changed(const QString &value);
    void update_audio_ui();
    void save_saved_path();
    void browse_saved_path() override;
    void enable_combo_click_anywhere(QComboBox *combo);

    // Analyze
    void start_analyze() override;
    void analyze_worker(JobContext &job, const QString &url, const std::optional<QString> &list_link);
    void analysis_finished(const QString &url, const MediaInfo &info, const QList<VideoFormatEntry> &video_formats,
                           const QList<AudioFormatEntry> &audio_formats, std::optional<int> source_bitrate);
    void analysis_failed(const QString &error);
    // The Quality rule's pick among the analysed formats, the one path for the field and for
    // callers; none when there is nothing to pick.
    const VideoFormatEntry *get_default_video_format() const;
    void on_video_quality_changed(const QString &value);

    // Download: each queues a job with the choices shown now, and returns.
    void start_download();
    void paste_and_download();
    void add_links_from_file();
    // A job's newest report, on the bar and label.
    void show_progress(const JobProgress &report);
    static int get_recommended_bitrate(std::optional<int> source_bitrate);
    int get_selected_audio_bitrate() const;

    // Cancel, and Escape while a job runs: ends the job's engine, and the job ends as
    // cancelled once what it made is removed.
    void cancel_job();
    void job_cancelled();

    // Update yt-dlp: a job of its own, with one result line in the log.
    void start_update();

    double progress_value() const; // the bar, 0 to 1
    QueueModel &queue() const; // the jobs queued from this window
    QueueView &queue_part() const { return *m_queue_view; }

    // Every text the window shows, in the language now in use; runs again on each change of it.
    void retranslate();

    QWidget *root;

    // Analysis state
    std::optional<MediaInfo> video_info;
    std::optional<QString> analyzed_url;
    QList<VideoFormatEntry> video_formats;
    QList<AudioFormatEntry> audio_formats;
    std::optional<int> source_bitrate;
    // Label shown in the Format list, and the index of its entry in video_formats.
    std::vector<std::pair<QString, qsizetype>> video_format_map;

    BoundText url_var, saved_path_var, download_type_var, video_quality_var, video_format_var, audio_format_var,
        audio_bitrate_var;

    QLineEdit *url_entry = nullptr;
    QPushButton *analyze_button = nullptr;
    QPushButton *links_file_button = nullptr; // "From a file..."
    QLineEdit *saved_path_entry = nullptr;
    QPushButton *browse_button = nullptr;
    QComboBox *download_type_combo = nullptr;
    // The subtitles part's
    QComboBox *subtitles_combo = nullptr;
    SubtitleChoice *subtitle_choice = nullptr;
    QLabel *subtitles_note = nullptr;
    QFrame *options_frame = nullptr;
    QFrame *video_frame = nullptr;
    QComboBox *video_quality_combo = nullptr;
    QComboBox *video_format_combo = nullptr;
    QFrame *audio_frame = nullptr;
    QComboBox *audio_format_combo = nullptr;
    QComboBox *audio_bitrate_combo = nullptr;
    PlaylistPanel *playlist_panel = nullptr; // the playlist part's
    QPushButton *download_button = nullptr;
    QPushButton *paste_download_button = nullptr;
    QPushButton *cancel_button = nullptr; // the job runner's
    QPushButton *update_button = nullptr; // the update part's
    QProgressBar *progress = nullptr;
    QLabel *progress_label = nullptr;
    QPlainTextEdit *log_text = nullptr;
    QWidget *queue_view = nullptr; // the queue part's
    FailureBar *failure_bar = nullptr;
    QComboBox *language_combo = nullptr; // the language part's
    HistoryView *history_view = nullptr;
    DoneNotifier *done_notifier = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Fills the fields and the log from an analysis; the buttons are left as they are.
    void show_analysis(const QString &url, const MediaInfo &info, const QList<VideoFormatEntry> &video_formats,
                       const QList<AudioFormatEntry> &audio_formats, std::optional<int> source_bitrate);
    struct Analysis
    {
        MediaInfo info;
        QList<VideoFormatEntry> video_formats;
        QList<AudioFormatEntry> audio_formats;
        std::optional<int> source_bitrate;
        std::optional<Playlist> playlist;
        bool one_video_of_list = false;
    };

    void build();
    // One per row of the window, top to bottom, then the values and the actions.
    void build_link_rows(QVBoxLayout *layout);
    void build_type_row(QVBoxLayout *layout);
    void build_option_cards(QVBoxLayout *layout);
    void build_job_row(QVBoxLayout *layout);
    void build_progress_row(QVBoxLayout *layout);
    void build_log_row(QVBoxLayout *layout);
    void bind_values();
    void connect_actions();
    static void press_arrow(QComboBox *combo, const QMouseEvent &press);
    void post(std::function<void()> task); // runs on the UI thread, in the order posted
    void log_lines(const QStringList &lines); // as log() does each, in one post
    // The log shows the selected job's lines, or with none selected the window's own.
    void append_to_log(const QStringList &lines);
    void show_lines_of(qint64 id); // 0: the window's own
    void show_row_progress(qint64 id); // the selected job's on the bar
    void clear_log(); // the window's own lines, shown again
    // Starts a job, which Cancel then stops. Its body posts what it found; a cancel ends it as
    // cancelled, any failure's text goes to on_failure, both on the UI thread.
    void start_job(Job::Body body, std::function<void(const QString &)> on_failure) override;
    void set_job_buttons_enabled(bool enabled) override;
    bool job_buttons_enabled() const override;
    Choices choices() const override;
    QString take_folder() override;
    void set_progress(double fraction, const QString &label);
    // The same with a text made again in each language the window is put in.
    void set_progress_text(double fraction, std::function<QString()> text) override;
    // The link in the field, trimmed and made canonical there; warns when it is empty.
    std::optional<QString> take_link(const QString &box_title);
    // The list the link in the field came from, if it is this one's.
    std::optional<QString> list_link_of(const QString &url) const;
    // On the job's thread.
    Analysis run_analysis(JobContext &job, const QString &url, const std::optional<QString> &list_link);
    QString label_of(const VideoFormatEntry *format) const; // of an entry of video_formats
    // The choices on screen as a job of that link takes them; none when they are not whole
    // (a warning said why).
    std::optional<QueueChoice> queue_choice(const QString &url);
    // Queues each link with the choice; the links not queued are said in the log.
    void queue_links(const QStringList &links, const QueueChoice &choice);
    // The window's choices as a rule for links not analysed: a chosen format's height, the
    // Quality rule, the output and bitrate, the subtitle languages.
    QueueChoice rule_choice();
    // Every link of a text (one a line, or apart by blanks; comment lines skipped), each queued
    // by the rule; words that are no link named by their line.
    void queue_text(const QString &text);
    void queue_file(const QString &path);
    void dropped(const QMimeData &data); // links, or text files of links

    std::unique_ptr<UiServices> m_services;
    UpdateSource m_update_source; // also where a job gets a missing engine
    QList<QComboBox *> m_click_anywhere;
    // The list the canonical link in the field came from: (that link, the list's link).
    std::optional<std::pair<QString, QString>> m_list_link;

    QStringList m_own_lines; // the window's own lines, from an analysis and the like
    QString m_committed_folder; // the folder as this window last loaded or saved it

    // The parts of the window, each with its own widgets, flow, texts and setting.
    JobRunner *m_runner = nullptr;
    LanguageChoice *m_language = nullptr;
    EngineUpdate *m_update = nullptr;
    SubtitleOption *m_subtitles = nullptr;
    PlaylistJobs *m_playlists = nullptr;
    QueueView *m_queue_view = nullptr;

    // The labels that only show a text.
    struct Labels
    {
        QLabel *url_heading = nullptr, *saved_path_heading = nullptr, *type_label = nullptr, *quality_label = nullptr,
               *format_label = nullptr, *output_label = nullptr, *bitrate_label = nullptr, *log_heading = nullptr;
    } m_texts;
};

} // namespace kestrow
