<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BundledBinaries</name>
    <message>
        <source>%1 not found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process crashed (exception 0x%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>timed out after %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not make a lock file in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not make %1 private</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CookieFile</name>
    <message>
        <source>is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not UTF-8 text (line %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a cookie file in the Netscape format (its first line must be &quot;%1&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CookieSetup</name>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a job is writing the cookie file just now; try again in a moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is a cookie file already: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>that is the cookie file itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large to be a cookie file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <source>cookies.txt not found:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cookies.txt is not a file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookie jar is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not create the folder %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save cookies.txt: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 is installed yet: getting the current release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not installed, and the current release could not be installed: %2. Connect to the internet and start the job again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 was installed but cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 installed; this job runs it: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The updated %1 %2 did not start (%3); it is set aside, and the job runs again with the carried %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cookies.txt was left as it was, as the job was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing URL: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration: %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %n items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing the playlist: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %1, %n items</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Could not create the folder: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 returned exit code %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was taken: saved as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The playlist has no items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item %1 is already saved in this folder: skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n items into %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No video format selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported audio format: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting audio with FFmpeg...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merging video and audio with FFmpeg...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reported success, but the file it made could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download completed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1 not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create a private temporary folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cookies.txt %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be copied for %1 (%2, in %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the engine left no complete cookie jar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another instance holds %1.lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No free name for %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download folder was deleted or moved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ended unexpectedly: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 returned exit code %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 gave no description of the link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create a private folder in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EngineFailure</name>
    <message>
        <source>YouTube wants proof that you are a person before it hands out this video. A cookie file exported from a browser where you are signed in to YouTube usually helps; or try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your saved sign-in has expired. Export a fresh cookie file from your browser (from a private window, then close that window).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video is age-restricted and needs a signed-in account: choose a cookie file of an adult account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only paying members of this channel can watch this: choose a cookie file of a member account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video is private or no longer exists. Check the link; a cookie file helps only if you were given access to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The uploader does not allow this video in your country.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This stream has not started yet. Try again when it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site refused the download (HTTP 403). Updating the engine often helps; if not, a fresh cookie file may.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site asked us to slow down (HTTP 429). Wait a while, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site has nothing at this link (HTTP 404). Check the link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A helper the engine needs for YouTube failed, so formats are missing. Updating the engine usually helps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video has no version that matches your choice. Choose another resolution or format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download engine does not know this link. Check the link; if it is right, the engine may be out of date for this site.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download engine failed on this link and may be out of date for this site: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full. Free some space, or choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk holding the download folder is full: %1. Free some space, or choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download folder cannot be written to. Choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The download folder cannot be written to: %1. Choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s own copy of FFmpeg, which converts and merges, is missing. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s own copy of Deno, which the engine needs for YouTube, is missing. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not reach the site. Check your internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no cookie file yet. It belongs here: %1
Choose one exported from your browser, or go on without cookies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your saved sign-in has expired, so the site sees this job as signed out. Export a fresh cookie file from your browser if the job fails.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A helper the engine needs for YouTube failed, so some formats may be missing. Updating the engine usually helps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program&apos;s own copy of Deno is missing, so some YouTube formats may be missing. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstall the program to get it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run ./scripts/run in the program&apos;s folder to get it back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormatChoice</name>
    <message>
        <source>video+audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>video only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ETA %1</source>
        <extracomment>The time a download still needs: &quot;ETA 3m 5s&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Playlist</name>
    <message>
        <source>all</source>
        <extracomment>Typed in the items field for every item of a playlist: one word, no spaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The playlist has no items.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an item number or a range such as 1-10. Write &quot;all&quot;, or numbers and ranges such as 1-10,15.</source>
        <extracomment>&quot;all&quot; is the word the items field takes for every item, as translated there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range: items are counted from 1, the smaller number first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The playlist has %n items; there is no item %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 of %n items.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n already saved in this folder, skipped.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> Failed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item %1 &quot;%2&quot; failed: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the engine gave no reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the engine did not get to it</source>
        <translation type="unfinished"></translation>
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
    <name>Settings</name>
    <message>
        <source>Could not create the settings folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>%1 (automatic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles: %1, embedded in the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles: %1, saved beside the file as .srt: this audio format cannot hold them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 subtitles in this video; it is saved without them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles embedded: %1, from %2, in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 subtitles were fetched but not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Using the yt-dlp placed at %1; an updated yt-dlp is never used in its place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using the updated yt-dlp %1: newer than the carried %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using the updated yt-dlp %1: the program carries no yt-dlp of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using the yt-dlp found on PATH, %1: the program&apos;s own yt-dlp was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using the carried yt-dlp %1: the updated %2 is not newer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using the carried yt-dlp %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not create %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a folder of its own (a link?): remove it, and an update makes it anew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another Kestrow is updating yt-dlp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not create a folder in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not move the new yt-dlp to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the signed sums name no single %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the SHA-256 of %1 does not match the signed sums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yt-dlp is up to date (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yt-dlp updated to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yt-dlp update failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a web page came in place of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not fetch %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 came incomplete (%2 of %3 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the release page named no latest release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the latest release has no version tag: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking python3 for its version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yt-dlp %1 does not support this system; its release notes stop it at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>python3 was not found, which runs yt-dlp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the release holds no yt_dlp module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the release holds no %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpacking failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its YouTube solver needs %1, which the program&apos;s Deno cache does not hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new yt-dlp&apos;s test run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the new yt-dlp names itself %1, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking yt-dlp for its version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yt-dlp publishes no build for this system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program holds no signing key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for a newer yt-dlp...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yt-dlp %1 did not start here before; it is not installed again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading yt-dlp %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>link in the archive: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsafe member in the archive: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive is empty or damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two members named %1 in the archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not create a folder for %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsafe or damaged member in the archive: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gpgv was not found, so the signature cannot be checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the signing key kept in the program is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gpgv did not run: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the signature does not match the sums file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sums file is not signed by the yt-dlp signing key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the signature could not be verified (gpgv exit code %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrow::DownloaderApp</name>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cookie file was not put in place: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cookie file in place: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the source&apos;s own audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The subtitles are saved beside the file as .srt files: %1 cannot hold them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for a newer yt-dlp...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a YouTube URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The playlist could not be analyzed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source audio: %1 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source audio: unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video formats: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio formats: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles offered: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the names of a list.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 subtitles in this video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a video format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste &amp; Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard does not contain text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>This will download %n items of &quot;%1&quot;. Go ahead?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Item %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video URL (Private URLs not supported)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max 1080p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>Audio output: the source&apos;s own audio stream, kept as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>Audio bitrate: chosen from the source&apos;s own.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update yt-dlp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language list&apos;s first item: the language the system is set to.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrow::FailureBar</name>
    <message>
        <source>What went wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What helps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a cookie file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go on without cookies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update the engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kestrow::PlaylistPanel</name>
    <message>
        <source>Download scope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;, or numbers and ranges such as 1-10,15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution for every item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1p or lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This video</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Whole playlist (%n items)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %1 (%n items)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::SubtitleChoice</name>
    <message>
        <source>None offered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
