<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BundledBinaries</name>
    <message>
        <source>%1 not found.</source>
        <translation>%1 nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>nur %1 von %2 Bytes konnten geschrieben werden</translation>
    </message>
    <message>
        <source>Process crashed (exception 0x%1)</source>
        <translation>Prozess abgestürzt (Ausnahme 0x%1)</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>Exit-Code %1</translation>
    </message>
    <message>
        <source>timed out after %1 s</source>
        <translation>Zeitüberschreitung nach %1 s</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>der Vorgang wurde abgebrochen</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>%1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>could not make a lock file in %1</source>
        <translation>in %1 konnte keine Sperrdatei angelegt werden</translation>
    </message>
    <message>
        <source>could not make %1 private</source>
        <translation>%1 konnte nicht vor anderen Benutzern geschützt werden</translation>
    </message>
    <message>
        <source>another instance holds %1.lock</source>
        <translation>eine andere Instanz belegt %1.lock</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>CookieFile</name>
    <message>
        <source>is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>is not UTF-8 text (line %1)</source>
        <translation>ist kein UTF-8-Text (Zeile %1)</translation>
    </message>
    <message>
        <source>is not a cookie file in the Netscape format (its first line must be &quot;%1&quot;)</source>
        <translation>ist keine Cookie-Datei im Netscape-Format (die erste Zeile muss „%1“ lauten)</translation>
    </message>
</context>
<context>
    <name>CookieSetup</name>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>der Ordner %1 kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>a job is writing the cookie file just now; try again in a moment</source>
        <translation>ein Vorgang schreibt gerade die Cookie-Datei; versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <source>there is a cookie file already: %1</source>
        <translation>es gibt bereits eine Cookie-Datei: %1</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <source>that is the cookie file itself</source>
        <translation>das ist die Cookie-Datei selbst</translation>
    </message>
    <message>
        <source>%1 is too large to be a cookie file</source>
        <translation>%1 ist zu groß für eine Cookie-Datei</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>DoneNotice</name>
    <message>
        <source>Saved: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>1 download finished</source>
        <translation>1 Download abgeschlossen</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads finished</source>
        <translation>
            <numerusform>%n Download abgeschlossen</numerusform>
            <numerusform>%n Downloads abgeschlossen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 download failed</source>
        <translation>1 Download fehlgeschlagen</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads failed</source>
        <translation>
            <numerusform>%n Download fehlgeschlagen</numerusform>
            <numerusform>%n Downloads fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>&quot;12 downloads finished, 1 failed&quot;: the two counts, each said in its own text.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <source>cookies.txt not found:
%1</source>
        <translation>cookies.txt nicht gefunden:
%1</translation>
    </message>
    <message>
        <source>cookies.txt is not a file:
%1</source>
        <translation>cookies.txt ist keine Datei:
%1</translation>
    </message>
    <message>
        <source>Cookie jar is not available.</source>
        <translation>Der Cookie-Speicher der Engine ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>could not create the folder %1 (%2)</source>
        <translation>der Ordner %1 konnte nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>Could not save cookies.txt: %1</source>
        <translation>cookies.txt konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>No %1 is installed yet: getting the current release.</source>
        <translation>%1 ist noch nicht installiert: Die aktuelle Version wird heruntergeladen.</translation>
    </message>
    <message>
        <source>%1 is not installed, and the current release could not be installed: %2. Connect to the internet and start the job again.</source>
        <translation>%1 ist nicht installiert, und die aktuelle Version konnte nicht installiert werden: %2. Stellen Sie eine Internetverbindung her und starten Sie den Vorgang erneut.</translation>
    </message>
    <message>
        <source>%1 %2 was installed but cannot be found.</source>
        <translation>%1 %2 wurde installiert, ist aber nicht auffindbar.</translation>
    </message>
    <message>
        <source>%1 %2 installed; this job runs it: %3</source>
        <translation>%1 %2 installiert; dieser Vorgang verwendet es: %3</translation>
    </message>
    <message>
        <source>The updated %1 %2 did not start (%3); it is set aside, and the job runs again with the carried %1.</source>
        <translation>Das aktualisierte %1 %2 ist nicht gestartet (%3); es wird nicht mehr verwendet, und der Vorgang läuft erneut mit dem mitgelieferten %1.</translation>
    </message>
    <message>
        <source>cookies.txt was left as it was, as the job was cancelled.</source>
        <translation>cookies.txt bleibt unverändert, da der Vorgang abgebrochen wurde.</translation>
    </message>
    <message>
        <source>Analyzing URL: %1</source>
        <translation>URL wird analysiert: %1</translation>
    </message>
    <message>
        <source>Platform: %1</source>
        <translation>Plattform: %1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Titel: %1</translation>
    </message>
    <message>
        <source>Duration: %1:%2</source>
        <translation>Dauer: %1:%2</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %n items</source>
        <translation>
            <numerusform>Playlist: %n Eintrag</numerusform>
            <numerusform>Playlist: %n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing the playlist: %1</source>
        <translation>Playlist wird analysiert: %1</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %1, %n items</source>
        <translation>
            <numerusform>Playlist: %1, %n Eintrag</numerusform>
            <numerusform>Playlist: %1, %n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not create the folder: %1 (%2)</source>
        <translation>Der Ordner konnte nicht angelegt werden: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 returned exit code %2</source>
        <translation>%1 wurde mit Exit-Code %2 beendet</translation>
    </message>
    <message>
        <source>%1 was taken: saved as %2</source>
        <translation>Name %1 bereits vergeben: gespeichert als %2</translation>
    </message>
    <message>
        <source>The playlist has no items.</source>
        <translation>Die Playlist enthält keine Einträge.</translation>
    </message>
    <message>
        <source>Item %1 of %2: %3</source>
        <translation>Eintrag %1 von %2: %3</translation>
    </message>
    <message>
        <source>Item %1 is already saved in this folder: skipped.</source>
        <translation>Eintrag %1 ist bereits in diesem Ordner gespeichert: übersprungen.</translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n items into %1</source>
        <translation>
            <numerusform>%n Eintrag wird nach %1 heruntergeladen</numerusform>
            <numerusform>%n Einträge werden nach %1 heruntergeladen</numerusform>
        </translation>
    </message>
    <message>
        <source>No video format selected.</source>
        <translation>Kein Videoformat ausgewählt.</translation>
    </message>
    <message>
        <source>Unsupported audio format: %1</source>
        <translation>Nicht unterstütztes Audioformat: %1</translation>
    </message>
    <message>
        <source>Converting audio with FFmpeg...</source>
        <translation>Audio wird mit FFmpeg konvertiert...</translation>
    </message>
    <message>
        <source>Merging video and audio with FFmpeg...</source>
        <translation>Video und Audio werden mit FFmpeg zusammengeführt...</translation>
    </message>
    <message>
        <source>%1 reported success, but the file it made could not be found.</source>
        <translation>%1 meldete Erfolg, aber die erzeugte Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Download completed: %1</source>
        <translation>Download abgeschlossen: %1</translation>
    </message>
    <message>
        <source>The record of the items saved in this folder could not be read (%1): every item is fetched.</source>
        <translation>Die Liste der in diesem Ordner gespeicherten Einträge konnte nicht gelesen werden (%1): Alle Einträge werden geladen.</translation>
    </message>
    <message>
        <source>Item %1 is saved but could not be recorded as saved (%2): the next run of the list fetches it again.</source>
        <translation>Eintrag %1 ist gespeichert, konnte aber nicht als gespeichert vermerkt werden (%2): Beim nächsten Durchlauf der Liste wird er erneut geladen.</translation>
    </message>
    <message>
        <source>%1 was taken: saved as %2, with the files that go with it under the same name</source>
        <translation>Name %1 bereits vergeben: gespeichert als %2, die dazugehörigen Dateien unter demselben Namen</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1 not found.</source>
        <translation>%1 nicht gefunden.</translation>
    </message>
    <message>
        <source>Could not create a private temporary folder: %1</source>
        <translation>Es konnte kein privater temporärer Ordner angelegt werden: %1</translation>
    </message>
    <message>
        <source>cookies.txt %1:
%2</source>
        <translation>cookies.txt %1:
%2</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>could not be copied for %1 (%2, in %3)</source>
        <translation>konnte nicht für %1 kopiert werden (%2, in %3)</translation>
    </message>
    <message>
        <source>the engine left no complete cookie jar</source>
        <translation>die Engine hat keinen vollständigen Cookie-Speicher hinterlassen</translation>
    </message>
    <message>
        <source>No free name for %1 in %2</source>
        <translation>Kein freier Name für %1 in %2</translation>
    </message>
    <message>
        <source>Could not save %1 (%2)</source>
        <translation>%1 konnte nicht gespeichert werden (%2)</translation>
    </message>
    <message>
        <source>The download folder was deleted or moved: %1</source>
        <translation>Der Download-Ordner wurde gelöscht oder verschoben: %1</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>%1 ended unexpectedly: %2</source>
        <translation>%1 wurde unerwartet beendet: %2</translation>
    </message>
    <message>
        <source>%1 returned exit code %2</source>
        <translation>%1 wurde mit Exit-Code %2 beendet</translation>
    </message>
    <message>
        <source>%1 gave no description of the link</source>
        <translation>%1 lieferte keine Angaben zum Link</translation>
    </message>
    <message>
        <source>Could not create a private folder in %1: %2</source>
        <translation>In %1 konnte kein privater Ordner angelegt werden: %2</translation>
    </message>
    <message>
        <source>Could not copy the list&apos;s record of saved items for %1 (%2, in %3)</source>
        <translation>Die Liste der gespeicherten Einträge konnte nicht für %1 kopiert werden (%2, in %3)</translation>
    </message>
</context>
<context>
    <name>EngineFailure</name>
    <message>
        <source>YouTube wants proof that you are a person before it hands out this video. A cookie file exported from a browser where you are signed in to YouTube usually helps; or try again later.</source>
        <translation>YouTube verlangt einen Nachweis, dass Sie ein Mensch sind, bevor es dieses Video herausgibt. Meist hilft eine Cookie-Datei aus einem Browser, in dem Sie bei YouTube angemeldet sind; oder versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Your saved sign-in has expired. Export a fresh cookie file from your browser (from a private window, then close that window).</source>
        <translation>Ihre gespeicherte Anmeldung ist abgelaufen. Exportieren Sie eine neue Cookie-Datei aus Ihrem Browser (aus einem privaten Fenster, das Sie danach schließen).</translation>
    </message>
    <message>
        <source>This video is age-restricted and needs a signed-in account: choose a cookie file of an adult account.</source>
        <translation>Dieses Video ist altersbeschränkt und erfordert ein angemeldetes Konto: Wählen Sie eine Cookie-Datei eines volljährigen Kontos.</translation>
    </message>
    <message>
        <source>Only paying members of this channel can watch this: choose a cookie file of a member account.</source>
        <translation>Nur zahlende Mitglieder dieses Kanals können dies ansehen: Wählen Sie eine Cookie-Datei eines Mitgliedskontos.</translation>
    </message>
    <message>
        <source>This video is private or no longer exists. Check the link; a cookie file helps only if you were given access to it.</source>
        <translation>Dieses Video ist privat oder existiert nicht mehr. Prüfen Sie den Link; eine Cookie-Datei hilft nur, wenn Ihnen Zugriff darauf gewährt wurde.</translation>
    </message>
    <message>
        <source>The uploader does not allow this video in your country.</source>
        <translation>Der Uploader hat dieses Video in Ihrem Land nicht freigegeben.</translation>
    </message>
    <message>
        <source>This stream has not started yet. Try again when it starts.</source>
        <translation>Dieser Stream hat noch nicht begonnen. Versuchen Sie es erneut, sobald er läuft.</translation>
    </message>
    <message>
        <source>The site refused the download (HTTP 403). Updating the engine often helps; if not, a fresh cookie file may.</source>
        <translation>Die Website hat den Download verweigert (HTTP 403). Oft hilft es, die Engine zu aktualisieren; sonst vielleicht eine neue Cookie-Datei.</translation>
    </message>
    <message>
        <source>The site asked us to slow down (HTTP 429). Wait a while, then try again.</source>
        <translation>Die Website bittet um weniger Anfragen (HTTP 429). Warten Sie eine Weile und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The site has nothing at this link (HTTP 404). Check the link.</source>
        <translation>Unter diesem Link gibt es auf der Website nichts (HTTP 404). Prüfen Sie den Link.</translation>
    </message>
    <message>
        <source>A helper the engine needs for YouTube failed, so formats are missing. Updating the engine usually helps.</source>
        <translation>Ein Hilfsprogramm, das die Engine für YouTube braucht, ist fehlgeschlagen, daher fehlen Formate. Meist hilft es, die Engine zu aktualisieren.</translation>
    </message>
    <message>
        <source>This video has no version that matches your choice. Choose another resolution or format.</source>
        <translation>Dieses Video gibt es in keiner Fassung, die Ihrer Auswahl entspricht. Wählen Sie eine andere Auflösung oder ein anderes Format.</translation>
    </message>
    <message>
        <source>The download engine does not know this link. Check the link; if it is right, the engine may be out of date for this site.</source>
        <translation>Die Download-Engine kennt diesen Link nicht. Prüfen Sie den Link; ist er richtig, ist die Engine für diese Website vielleicht veraltet.</translation>
    </message>
    <message>
        <source>The download engine failed on this link and may be out of date for this site: %1</source>
        <translation>Die Download-Engine ist an diesem Link gescheitert und für diese Website vielleicht veraltet: %1</translation>
    </message>
    <message>
        <source>The disk is full. Free some space, or choose another folder.</source>
        <translation>Der Datenträger ist voll. Geben Sie Speicherplatz frei oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The disk holding the download folder is full: %1. Free some space, or choose another folder.</source>
        <translation>Der Datenträger mit dem Download-Ordner ist voll: %1. Geben Sie Speicherplatz frei oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The download folder cannot be written to. Choose another folder.</source>
        <translation>In den Download-Ordner kann nicht geschrieben werden. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The download folder cannot be written to: %1. Choose another folder.</source>
        <translation>In den Download-Ordner kann nicht geschrieben werden: %1. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of FFmpeg, which converts and merges, is missing. %1</source>
        <translation>Das mitgelieferte FFmpeg, das konvertiert und zusammenführt, fehlt. %1</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of Deno, which the engine needs for YouTube, is missing. %1</source>
        <translation>Das mitgelieferte Deno, das die Engine für YouTube braucht, fehlt. %1</translation>
    </message>
    <message>
        <source>Could not reach the site. Check your internet connection.</source>
        <translation>Die Website ist nicht erreichbar. Prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>There is no cookie file yet. It belongs here: %1
Choose one exported from your browser, or go on without cookies.</source>
        <translation>Es gibt noch keine Cookie-Datei. Sie gehört hierhin: %1
Wählen Sie eine aus Ihrem Browser exportierte Datei aus oder fahren Sie ohne Cookies fort.</translation>
    </message>
    <message>
        <source>Your saved sign-in has expired, so the site sees this job as signed out. Export a fresh cookie file from your browser if the job fails.</source>
        <translation>Ihre gespeicherte Anmeldung ist abgelaufen, daher gilt dieser Vorgang für die Website als abgemeldet. Exportieren Sie eine neue Cookie-Datei aus Ihrem Browser, falls der Vorgang fehlschlägt.</translation>
    </message>
    <message>
        <source>A helper the engine needs for YouTube failed, so some formats may be missing. Updating the engine usually helps.</source>
        <translation>Ein Hilfsprogramm, das die Engine für YouTube braucht, ist fehlgeschlagen, daher fehlen möglicherweise einige Formate. Meist hilft es, die Engine zu aktualisieren.</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of Deno is missing, so some YouTube formats may be missing. %1</source>
        <translation>Das mitgelieferte Deno fehlt, daher fehlen möglicherweise einige YouTube-Formate. %1</translation>
    </message>
    <message>
        <source>Reinstall the program to get it back.</source>
        <translation>Installieren Sie das Programm neu, um es wiederherzustellen.</translation>
    </message>
    <message>
        <source>Run ./scripts/run in the program&apos;s folder to get it back.</source>
        <translation>Führen Sie ./scripts/run im Programmordner aus, um es wiederherzustellen.</translation>
    </message>
    <message>
        <source>The download folder&apos;s path is too long for this system to save a file in it: %1. Choose a folder with a shorter path.</source>
        <translation>Der Pfad des Download-Ordners ist zu lang, um auf diesem System eine Datei darin zu speichern: %1. Wählen Sie einen Ordner mit einem kürzeren Pfad.</translation>
    </message>
</context>
<context>
    <name>FormatChoice</name>
    <message>
        <source>video+audio</source>
        <translation>Video+Audio</translation>
    </message>
    <message>
        <source>video only</source>
        <translation>nur Video</translation>
    </message>
    <message>
        <source>ETA %1</source>
        <extracomment>The time a download still needs: &quot;ETA 3m 5s&quot;.</extracomment>
        <translation>noch %1</translation>
    </message>
</context>
<context>
    <name>Playlist</name>
    <message>
        <source>all</source>
        <extracomment>Typed in the items field for every item of a playlist: one word, no spaces.</extracomment>
        <translation>alle</translation>
    </message>
    <message>
        <source>The playlist has no items.</source>
        <translation>Die Playlist enthält keine Einträge.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an item number or a range such as 1-10. Write &quot;all&quot;, or numbers and ranges such as 1-10,15.</source>
        <extracomment>&quot;all&quot; is the word the items field takes for every item, as translated there.</extracomment>
        <translation>„%1“ ist weder eine Eintragsnummer noch ein Bereich wie 1-10. Schreiben Sie „alle“ oder Nummern und Bereiche wie 1-10,15.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range: items are counted from 1, the smaller number first.</source>
        <translation>„%1“ ist kein gültiger Bereich: Einträge werden ab 1 gezählt, die kleinere Zahl zuerst.</translation>
    </message>
    <message numerus="yes">
        <source>The playlist has %n items; there is no item %1.</source>
        <translation>
            <numerusform>Die Playlist hat %n Eintrag; Eintrag %1 gibt es nicht.</numerusform>
            <numerusform>Die Playlist hat %n Einträge; Eintrag %1 gibt es nicht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 of %n items.</source>
        <translation>
            <numerusform>%1 von %n Eintrag gespeichert.</numerusform>
            <numerusform>%1 von %n Einträgen gespeichert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n already saved in this folder, skipped.</source>
        <translation>
            <numerusform> %n war bereits in diesem Ordner gespeichert und wurde übersprungen.</numerusform>
            <numerusform> %n waren bereits in diesem Ordner gespeichert und wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source> Failed: %1.</source>
        <translation> Fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>Item %1 &quot;%2&quot; failed: %3</source>
        <translation>Eintrag %1 „%2“ fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>ohne Titel</translation>
    </message>
    <message>
        <source>the engine gave no reason</source>
        <translation>die Engine nannte keinen Grund</translation>
    </message>
    <message>
        <source>the engine did not get to it</source>
        <translation>die Engine ist nicht mehr dazu gekommen</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>the engine named no id for it</source>
        <translation>die Engine hat keine Kennung dafür genannt</translation>
    </message>
    <message>
        <source>another instance holds %1.lock</source>
        <translation>eine andere Instanz belegt %1.lock</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written right to left, &quot;LTR&quot; for all others.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Queue</name>
    <message>
        <source>Audio (original)</source>
        <extracomment>What a queued job saves: the sound as the site has it.</extracomment>
        <translation>Audio (Original)</translation>
    </message>
    <message>
        <source>%1 %2 kbps</source>
        <extracomment>What a queued job saves: &quot;MP3 192 kbps&quot;.</extracomment>
        <translation>%1 %2 kbit/s</translation>
    </message>
    <message>
        <source>Video %1p</source>
        <extracomment>What a queued job saves: &quot;Video 1080p&quot;.</extracomment>
        <translation>Video %1p</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message numerus="yes">
        <source>Playlist, %n items</source>
        <translation>
            <numerusform>Playlist, %n Eintrag</numerusform>
            <numerusform>Playlist, %n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Wird gestartet...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>A job&apos;s end, with the sentence that says why.</extracomment>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>How a screen reader reads a row: its title, what it saves, its state.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
    <message>
        <source>it holds no list of entries</source>
        <translation>sie enthält keine Liste von Einträgen</translation>
    </message>
    <message>
        <source>%1 could not be read (%2) nor moved aside</source>
        <translation>%1 konnte weder gelesen (%2) noch beiseitegelegt werden</translation>
    </message>
    <message>
        <source>The queue is not kept after the program ends: %1</source>
        <translation>Die Warteschlange wird nach dem Programmende nicht aufbewahrt: %1</translation>
    </message>
    <message>
        <source>Another Kestrow keeps the queue: the jobs queued in this window are not kept after it closes.</source>
        <translation>Ein anderes Kestrow führt die Warteschlange: Die in diesem Fenster eingereihten Vorgänge werden nach dem Schließen nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>The queue file %1 could not be read (%2); it is left as it is, and this queue is not kept after the program ends.</source>
        <translation>Die Warteschlangendatei %1 konnte nicht gelesen werden (%2); sie bleibt unverändert, und diese Warteschlange wird nach dem Programmende nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>The queue file could not be read (%1): it was moved aside as %2, and the queue starts empty.</source>
        <translation>Die Warteschlangendatei konnte nicht gelesen werden (%1): Sie wurde als %2 beiseitegelegt, und die Warteschlange beginnt leer.</translation>
    </message>
    <message numerus="yes">
        <source>Unfinished jobs of the queue started anew after the program ended: %n</source>
        <translation>
            <numerusform>Unfertige Vorgänge der Warteschlange nach dem Programmende neu gestartet: %n</numerusform>
            <numerusform>Unfertige Vorgänge der Warteschlange nach dem Programmende neu gestartet: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The queue could not be saved: %1</source>
        <translation>Die Warteschlange konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2); it is left as it is, and this window&apos;s history is not kept after it closes.</source>
        <translation>Die Verlaufsdatei %1 konnte nicht gelesen werden (%2); sie bleibt unverändert, und der Verlauf dieses Fensters wird nach dem Schließen nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>The history file could not be read (%1): it was moved aside as %2, and the history starts empty.</source>
        <translation>Die Verlaufsdatei konnte nicht gelesen werden (%1): Sie wurde als %2 beiseitegelegt, und der Verlauf beginnt leer.</translation>
    </message>
    <message>
        <source>file missing</source>
        <extracomment>A history entry whose saved file was deleted or moved since.</extracomment>
        <translation>Datei fehlt</translation>
    </message>
    <message>
        <source>The history file could not be read (%1): it was moved aside as %2.</source>
        <translation>Die Verlaufsdatei konnte nicht gelesen werden (%1): Sie wurde als %2 beiseitegelegt.</translation>
    </message>
    <message>
        <source>The history could not be saved: %1</source>
        <translation>Der Verlauf konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The queue file could not be read (%1): it was moved aside as %2.</source>
        <translation>Die Warteschlangendatei konnte nicht gelesen werden (%1): Sie wurde als %2 beiseitegelegt.</translation>
    </message>
    <message>
        <source>No video format was found for this link.</source>
        <translation>Für diesen Link wurde kein Videoformat gefunden.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not create the settings folder: %1</source>
        <translation>Der Einstellungsordner konnte nicht angelegt werden: %1</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1 (automatisch)</translation>
    </message>
    <message>
        <source>Subtitles: %1, embedded in the file.</source>
        <translation>Untertitel: %1, in die Datei eingebettet.</translation>
    </message>
    <message>
        <source>Subtitles: %1, saved beside the file as .srt: this audio format cannot hold them.</source>
        <translation>Untertitel: %1, als .srt neben der Datei gespeichert: Dieses Audioformat kann keine Untertitel enthalten.</translation>
    </message>
    <message>
        <source>No %1 subtitles in this video; it is saved without them.</source>
        <translation>Dieses Video hat keine Untertitel für %1; es wird ohne sie gespeichert.</translation>
    </message>
    <message>
        <source>Subtitles embedded: %1, from %2, in %3</source>
        <translation>Untertitel eingebettet: %1, aus %2, in %3</translation>
    </message>
    <message>
        <source>The %1 subtitles were fetched but not kept.</source>
        <translation>Die Untertitel für %1 wurden abgerufen, aber nicht behalten.</translation>
    </message>
    <message>
        <source>Subtitles saved: %1</source>
        <translation>Untertitel gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Using the yt-dlp placed at %1; an updated yt-dlp is never used in its place.</source>
        <translation>Verwendet wird das unter %1 abgelegte yt-dlp; ein aktualisiertes yt-dlp tritt nie an seine Stelle.</translation>
    </message>
    <message>
        <source>Using the updated yt-dlp %1: newer than the carried %2.</source>
        <translation>Verwendet wird das aktualisierte yt-dlp %1: neuer als das mitgelieferte %2.</translation>
    </message>
    <message>
        <source>Using the updated yt-dlp %1: the program carries no yt-dlp of its own.</source>
        <translation>Verwendet wird das aktualisierte yt-dlp %1: Das Programm liefert kein eigenes yt-dlp mit.</translation>
    </message>
    <message>
        <source>Using the yt-dlp found on PATH, %1: the program&apos;s own yt-dlp was not found.</source>
        <translation>Verwendet wird das im PATH gefundene yt-dlp, %1: Das mitgelieferte yt-dlp wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Using the carried yt-dlp %1: the updated %2 is not newer.</source>
        <translation>Verwendet wird das mitgelieferte yt-dlp %1: Das aktualisierte %2 ist nicht neuer.</translation>
    </message>
    <message>
        <source>Using the carried yt-dlp %1.</source>
        <translation>Verwendet wird das mitgelieferte yt-dlp %1.</translation>
    </message>
    <message>
        <source>could not create %1</source>
        <translation>%1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 is not a folder of its own (a link?): remove it, and an update makes it anew</source>
        <translation>%1 ist kein eigenständiger Ordner (ein Link?): Entfernen Sie ihn, dann legt die nächste Aktualisierung ihn neu an</translation>
    </message>
    <message>
        <source>another Kestrow is updating yt-dlp</source>
        <translation>eine andere Kestrow-Instanz aktualisiert gerade yt-dlp</translation>
    </message>
    <message>
        <source>could not create a folder in %1</source>
        <translation>in %1 konnte kein Ordner angelegt werden</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>%1 konnte nicht ersetzt werden</translation>
    </message>
    <message>
        <source>could not move the new yt-dlp to %1</source>
        <translation>das neue yt-dlp konnte nicht nach %1 verschoben werden</translation>
    </message>
    <message>
        <source>could not read %1</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the signed sums name no single %1</source>
        <translation>die signierten Prüfsummen enthalten nicht genau eine Angabe für %1</translation>
    </message>
    <message>
        <source>the SHA-256 of %1 does not match the signed sums</source>
        <translation>die SHA-256-Prüfsumme von %1 stimmt nicht mit den signierten Prüfsummen überein</translation>
    </message>
    <message>
        <source>yt-dlp is up to date (%1).</source>
        <translation>yt-dlp ist aktuell (%1).</translation>
    </message>
    <message>
        <source>yt-dlp updated to %1.</source>
        <translation>yt-dlp wurde auf %1 aktualisiert.</translation>
    </message>
    <message>
        <source>yt-dlp update failed: %1</source>
        <translation>Aktualisierung von yt-dlp fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 ist größer als %2 Bytes</translation>
    </message>
    <message>
        <source>a web page came in place of %1</source>
        <translation>statt %1 kam eine Webseite</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>could not fetch %1: %2</source>
        <translation>%1 konnte nicht abgerufen werden: %2</translation>
    </message>
    <message>
        <source>%1 came incomplete (%2 of %3 bytes)</source>
        <translation>%1 kam unvollständig an (%2 von %3 Bytes)</translation>
    </message>
    <message>
        <source>the release page named no latest release</source>
        <translation>die Release-Seite nannte keine neueste Version</translation>
    </message>
    <message>
        <source>the latest release has no version tag: %1</source>
        <translation>die neueste Version hat keinen Versions-Tag: %1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Asking python3 for its version</source>
        <translation>Abfrage der Version von python3</translation>
    </message>
    <message>
        <source>yt-dlp %1 does not support this system; its release notes stop it at %2</source>
        <translation>yt-dlp %1 unterstützt dieses System nicht; laut Versionshinweisen ist %2 hier die letzte Version</translation>
    </message>
    <message>
        <source>python3 was not found, which runs yt-dlp</source>
        <translation>python3, mit dem yt-dlp läuft, wurde nicht gefunden</translation>
    </message>
    <message>
        <source>the release holds no yt_dlp module</source>
        <translation>die Version enthält kein yt_dlp-Modul</translation>
    </message>
    <message>
        <source>the release holds no %1</source>
        <translation>die Version enthält kein %1</translation>
    </message>
    <message>
        <source>Unpacking failed: %1</source>
        <translation>Entpacken fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>its YouTube solver needs %1, which the program&apos;s Deno cache does not hold</source>
        <translation>sein YouTube-Solver benötigt %1, was im Deno-Cache des Programms fehlt</translation>
    </message>
    <message>
        <source>The new yt-dlp&apos;s test run</source>
        <translation>Testlauf des neuen yt-dlp</translation>
    </message>
    <message>
        <source>the new yt-dlp names itself %1, not %2</source>
        <translation>das neue yt-dlp meldet sich als %1, nicht als %2</translation>
    </message>
    <message>
        <source>Asking yt-dlp for its version</source>
        <translation>Abfrage der Version von yt-dlp</translation>
    </message>
    <message>
        <source>yt-dlp publishes no build for this system</source>
        <translation>yt-dlp bietet keinen Build für dieses System an</translation>
    </message>
    <message>
        <source>the program holds no signing key</source>
        <translation>das Programm enthält keinen Signaturschlüssel</translation>
    </message>
    <message>
        <source>Checking for a newer yt-dlp...</source>
        <translation>Suche nach einer neueren yt-dlp-Version...</translation>
    </message>
    <message>
        <source>yt-dlp %1 did not start here before; it is not installed again</source>
        <translation>yt-dlp %1 ließ sich hier schon einmal nicht starten; es wird nicht erneut installiert</translation>
    </message>
    <message>
        <source>Downloading yt-dlp %1...</source>
        <translation>yt-dlp %1 wird heruntergeladen...</translation>
    </message>
    <message>
        <source>link in the archive: %1</source>
        <translation>symbolischer Link im Archiv: %1</translation>
    </message>
    <message>
        <source>unsafe member in the archive: %1</source>
        <translation>unsicheres Element im Archiv: %1</translation>
    </message>
    <message>
        <source>the archive cannot be read</source>
        <translation>das Archiv kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the archive is empty or damaged</source>
        <translation>das Archiv ist leer oder beschädigt</translation>
    </message>
    <message>
        <source>two members named %1 in the archive</source>
        <translation>zwei Elemente namens %1 im Archiv</translation>
    </message>
    <message>
        <source>could not create a folder for %1 (%2)</source>
        <translation>für %1 konnte kein Ordner angelegt werden (%2)</translation>
    </message>
    <message>
        <source>unsafe or damaged member in the archive: %1</source>
        <translation>unsicheres oder beschädigtes Element im Archiv: %1</translation>
    </message>
    <message>
        <source>could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>gpgv was not found, so the signature cannot be checked</source>
        <translation>gpgv wurde nicht gefunden, daher kann die Signatur nicht geprüft werden</translation>
    </message>
    <message>
        <source>the signing key kept in the program is damaged</source>
        <translation>der im Programm hinterlegte Signaturschlüssel ist beschädigt</translation>
    </message>
    <message>
        <source>gpgv did not run: %1</source>
        <translation>gpgv ließ sich nicht ausführen: %1</translation>
    </message>
    <message>
        <source>the signature does not match the sums file</source>
        <translation>die Signatur passt nicht zur Prüfsummendatei</translation>
    </message>
    <message>
        <source>the sums file is not signed by the yt-dlp signing key</source>
        <translation>die Prüfsummendatei ist nicht mit dem Signaturschlüssel von yt-dlp signiert</translation>
    </message>
    <message>
        <source>the signature could not be verified (gpgv exit code %1)</source>
        <translation>die Signatur konnte nicht verifiziert werden (gpgv-Exit-Code %1)</translation>
    </message>
    <message>
        <source>Compiling the release</source>
        <translation>Kompilieren der Version</translation>
    </message>
</context>
<context>
    <name>kestrow::DesktopNotice</name>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
</context>
<context>
    <name>kestrow::DoneNotifier</name>
    <message>
        <source>Notify when done</source>
        <extracomment>A check box: a desktop notification when the downloads end while the window is in the background.</extracomment>
        <translation>Benachrichtigen, wenn fertig</translation>
    </message>
</context>
<context>
    <name>kestrow::DownloaderApp</name>
    <message>
        <source>Select download folder</source>
        <translation>Download-Ordner auswählen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Please enter a YouTube URL.</source>
        <translation>Bitte geben Sie eine YouTube-URL ein.</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>The playlist could not be analyzed: %1</source>
        <translation>Die Playlist konnte nicht analysiert werden: %1</translation>
    </message>
    <message>
        <source>Source audio: %1 kbps</source>
        <translation>Quell-Audio: %1 kbps</translation>
    </message>
    <message>
        <source>Source audio: unknown</source>
        <translation>Quell-Audio: unbekannt</translation>
    </message>
    <message>
        <source>Video formats: %1</source>
        <translation>Videoformate: %1</translation>
    </message>
    <message>
        <source>Audio formats: %1</source>
        <translation>Audioformate: %1</translation>
    </message>
    <message>
        <source>Analyze failed: %1</source>
        <translation>Analyse fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Analyze failed</source>
        <translation>Analyse fehlgeschlagen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Please select a video format.</source>
        <translation>Bitte wählen Sie ein Videoformat aus.</translation>
    </message>
    <message>
        <source>Paste &amp; Download</source>
        <translation>Einfügen &amp; herunterladen</translation>
    </message>
    <message>
        <source>Clipboard does not contain text.</source>
        <translation>Die Zwischenablage enthält keinen Text.</translation>
    </message>
    <message>
        <source>Clipboard is empty.</source>
        <translation>Die Zwischenablage ist leer.</translation>
    </message>
    <message>
        <source>Video URL (Private URLs not supported)</source>
        <translation>Video-URL (private URLs werden nicht unterstützt)</translation>
    </message>
    <message>
        <source>Video URL</source>
        <translation>Video-URL</translation>
    </message>
    <message>
        <source>Saved path</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Download Type:</source>
        <translation>Download-Typ:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Download Type</source>
        <translation>Download-Typ</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Beste Qualität</translation>
    </message>
    <message>
        <source>Max 1080p</source>
        <translation>Max. 1080p</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Ausgabe:</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>Audio output: the source&apos;s own audio stream, kept as it is.</extracomment>
        <translation>Original</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>Audio bitrate: chosen from the source&apos;s own.</extracomment>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Already in the queue: %1</source>
        <translation>Bereits in der Warteschlange: %1</translation>
    </message>
    <message>
        <source>Not queued: %1</source>
        <translation>Nicht eingereiht: %1</translation>
    </message>
    <message>
        <source>Line %1 is not a link: %2</source>
        <translation>Zeile %1 ist kein Link: %2</translation>
    </message>
    <message>
        <source>Line %1 repeats a link given before: %2</source>
        <translation>Zeile %1 wiederholt einen früheren Link: %2</translation>
    </message>
    <message>
        <source>No link was found.</source>
        <translation>Es wurde kein Link gefunden.</translation>
    </message>
    <message>
        <source>Add links from a file</source>
        <translation>Links aus einer Datei hinzufügen</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>From a file...</source>
        <translation>Aus Datei...</translation>
    </message>
    <message>
        <source>Add links from a file, one a line</source>
        <translation>Links aus einer Datei hinzufügen, einer pro Zeile</translation>
    </message>
</context>
<context>
    <name>kestrow::EngineUpdate</name>
    <message>
        <source>Update yt-dlp</source>
        <translation>yt-dlp aktualisieren</translation>
    </message>
    <message>
        <source>Checking for a newer yt-dlp...</source>
        <translation>Suche nach einer neueren yt-dlp-Version...</translation>
    </message>
</context>
<context>
    <name>kestrow::FailureBar</name>
    <message>
        <source>What went wrong</source>
        <translation>Was schiefging</translation>
    </message>
    <message>
        <source>What helps</source>
        <translation>Was hilft</translation>
    </message>
    <message>
        <source>Choose a cookie file...</source>
        <translation>Cookie-Datei auswählen...</translation>
    </message>
    <message>
        <source>Go on without cookies</source>
        <translation>Ohne Cookies fortfahren</translation>
    </message>
    <message>
        <source>Update the engine</source>
        <translation>Engine aktualisieren</translation>
    </message>
    <message>
        <source>Choose another format</source>
        <translation>Anderes Format auswählen</translation>
    </message>
    <message>
        <source>Choose another folder</source>
        <translation>Anderen Ordner auswählen</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Cookie-Dateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>Cookie-Datei</translation>
    </message>
    <message>
        <source>The cookie file was not put in place: %1</source>
        <translation>Die Cookie-Datei wurde nicht übernommen: %1</translation>
    </message>
    <message>
        <source>Cookie file in place: %1</source>
        <translation>Cookie-Datei übernommen: %1</translation>
    </message>
</context>
<context>
    <name>kestrow::HistoryView</name>
    <message>
        <source>%1 (file missing)</source>
        <extracomment>A history entry whose saved file was deleted or moved since.</extracomment>
        <translation>%1 (Datei fehlt)</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The history&apos;s column: when the job ended.</extracomment>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Saved as</source>
        <extracomment>The history&apos;s column: what the job saved, &quot;Video 1080p&quot;.</extracomment>
        <translation>Gespeichert als</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Im &amp;Ordner zeigen</translation>
    </message>
    <message>
        <source>Download &amp;again</source>
        <translation>&amp;Erneut herunterladen</translation>
    </message>
    <message>
        <source>&amp;Copy link</source>
        <translation>Link &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Leeren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Queued again: %1</source>
        <translation>Erneut eingereiht: %1</translation>
    </message>
    <message>
        <source>Already in the queue: %1</source>
        <translation>Schon in der Warteschlange: %1</translation>
    </message>
    <message>
        <source>Could not queue %1 again.</source>
        <translation>%1 konnte nicht erneut eingereiht werden.</translation>
    </message>
    <message>
        <source>Clear the history</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n entries from the history? The saved files stay where they are.</source>
        <translation>
            <numerusform>%n Eintrag aus dem Verlauf entfernen? Die gespeicherten Dateien bleiben, wo sie sind.</numerusform>
            <numerusform>Alle %n Einträge aus dem Verlauf entfernen? Die gespeicherten Dateien bleiben, wo sie sind.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::JobRunner</name>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Item %1 of %2</source>
        <translation>Eintrag %1 von %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Download fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>kestrow::LanguageChoice</name>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language list&apos;s first item: the language the system is set to.</extracomment>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>kestrow::PlaylistJobs</name>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message numerus="yes">
        <source>This will download %n items of &quot;%1&quot;. Go ahead?</source>
        <translation>
            <numerusform>Damit wird %n Eintrag aus „%1“ heruntergeladen. Fortfahren?</numerusform>
            <numerusform>Damit werden %n Einträge aus „%1“ heruntergeladen. Fortfahren?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::PlaylistPanel</name>
    <message>
        <source>Download scope</source>
        <translation>Download-Umfang</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Einträge:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, or numbers and ranges such as 1-10,15</source>
        <translation>„%1“ oder Nummern und Bereiche wie 1-10,15</translation>
    </message>
    <message>
        <source>Resolution for every item</source>
        <translation>Auflösung für alle Einträge</translation>
    </message>
    <message>
        <source>%1p or lower</source>
        <translation>Max. %1p</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Fehlgeschlagene wiederholen</translation>
    </message>
    <message>
        <source>This video</source>
        <translation>Dieses Video</translation>
    </message>
    <message numerus="yes">
        <source>Whole playlist (%n items)</source>
        <translation>
            <numerusform>Ganze Playlist (%n Eintrag)</numerusform>
            <numerusform>Ganze Playlist (%n Einträge)</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %1 (%n items)</source>
        <translation>
            <numerusform>Playlist: %1 (%n Eintrag)</numerusform>
            <numerusform>Playlist: %1 (%n Einträge)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::QueueView</name>
    <message>
        <source>Could not open %1</source>
        <translation>%1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Alle abbrechen</translation>
    </message>
    <message>
        <source>At once:</source>
        <translation>Gleichzeitig:</translation>
    </message>
    <message>
        <source>Jobs at once</source>
        <translation>Gleichzeitige Aufträge</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
</context>
<context>
    <name>kestrow::SubtitleChoice</name>
    <message>
        <source>None offered</source>
        <translation>Keine verfügbar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>kestrow::SubtitleOption</name>
    <message>
        <source>Subtitles:</source>
        <translation>Untertitel:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Subtitles note</source>
        <translation>Hinweis zu Untertiteln</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the names of a list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Subtitles offered: %1</source>
        <translation>Verfügbare Untertitel: %1</translation>
    </message>
    <message>
        <source>No %1 subtitles in this video.</source>
        <translation>Dieses Video hat keine Untertitel für %1.</translation>
    </message>
    <message>
        <source>the source&apos;s own audio</source>
        <translation>das Original-Audio der Quelle</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1-Dateien</translation>
    </message>
    <message>
        <source>The subtitles are saved beside the file as .srt files: %1 cannot hold them.</source>
        <translation>Die Untertitel werden als .srt-Dateien neben der Datei gespeichert: Für %1 ist Einbetten nicht möglich.</translation>
    </message>
</context>
</TS>
