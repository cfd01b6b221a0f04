<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BundledBinaries</name>
    <message>
        <source>%1 not found.</source>
        <translation>未找到 %1。</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>仅写入了 %1 字节（共 %2 字节）</translation>
    </message>
    <message>
        <source>Process crashed (exception 0x%1)</source>
        <translation>进程崩溃（异常 0x%1）</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>退出代码 %1</translation>
    </message>
    <message>
        <source>timed out after %1 s</source>
        <translation>%1 秒后超时</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>任务已取消</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>无法写入 %1（%2）</translation>
    </message>
    <message>
        <source>could not make a lock file in %1</source>
        <translation>无法在 %1 中创建锁文件</translation>
    </message>
    <message>
        <source>could not make %1 private</source>
        <translation>无法将 %1 的访问权限限制为仅所有者</translation>
    </message>
    <message>
        <source>another instance holds %1.lock</source>
        <translation>另一个实例正占用 %1.lock</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>CookieFile</name>
    <message>
        <source>is empty</source>
        <translation>为空</translation>
    </message>
    <message>
        <source>is not UTF-8 text (line %1)</source>
        <translation>不是 UTF-8 文本（第 %1 行）</translation>
    </message>
    <message>
        <source>is not a cookie file in the Netscape format (its first line must be &quot;%1&quot;)</source>
        <translation>不是 Netscape 格式的 Cookie 文件（第一行必须是“%1”）</translation>
    </message>
</context>
<context>
    <name>CookieSetup</name>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>无法创建文件夹 %1（%2）</translation>
    </message>
    <message>
        <source>a job is writing the cookie file just now; try again in a moment</source>
        <translation>有任务正在写入 Cookie 文件，请稍后再试</translation>
    </message>
    <message>
        <source>there is a cookie file already: %1</source>
        <translation>已存在 Cookie 文件：%1</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 不是文件</translation>
    </message>
    <message>
        <source>that is the cookie file itself</source>
        <translation>所选文件就是当前的 Cookie 文件</translation>
    </message>
    <message>
        <source>%1 is too large to be a cookie file</source>
        <translation>%1 太大，不可能是 Cookie 文件</translation>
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
        <translation>已保存：%1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>未保存：%1</translation>
    </message>
    <message>
        <source>1 download finished</source>
        <translation>1 个下载已完成</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads finished</source>
        <translation>
            <numerusform>%n 个下载已完成</numerusform>
        </translation>
    </message>
    <message>
        <source>1 download failed</source>
        <translation>1 个下载失败</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads failed</source>
        <translation>
            <numerusform>%n 个下载失败</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>&quot;12 downloads finished, 1 failed&quot;: the two counts, each said in its own text.</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 个失败</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <source>cookies.txt not found:
%1</source>
        <translation>未找到 cookies.txt：
%1</translation>
    </message>
    <message>
        <source>cookies.txt is not a file:
%1</source>
        <translation>cookies.txt 不是文件：
%1</translation>
    </message>
    <message>
        <source>Cookie jar is not available.</source>
        <translation>Cookie 数据不可用。</translation>
    </message>
    <message>
        <source>could not create the folder %1 (%2)</source>
        <translation>无法创建文件夹 %1（%2）</translation>
    </message>
    <message>
        <source>Could not save cookies.txt: %1</source>
        <translation>无法保存 cookies.txt：%1</translation>
    </message>
    <message>
        <source>No %1 is installed yet: getting the current release.</source>
        <translation>尚未安装 %1，正在获取最新版本。</translation>
    </message>
    <message>
        <source>%1 is not installed, and the current release could not be installed: %2. Connect to the internet and start the job again.</source>
        <translation>未安装 %1，且无法安装最新版本：%2。请连接互联网，然后重新开始任务。</translation>
    </message>
    <message>
        <source>%1 %2 was installed but cannot be found.</source>
        <translation>%1 %2 已安装，但找不到它。</translation>
    </message>
    <message>
        <source>%1 %2 installed; this job runs it: %3</source>
        <translation>已安装 %1 %2，本次任务将使用它：%3</translation>
    </message>
    <message>
        <source>The updated %1 %2 did not start (%3); it is set aside, and the job runs again with the carried %1.</source>
        <translation>更新后的 %1 %2 无法启动（%3），已将其停用，任务将使用程序自带的 %1 重新运行。</translation>
    </message>
    <message>
        <source>cookies.txt was left as it was, as the job was cancelled.</source>
        <translation>任务已取消，cookies.txt 保持不变。</translation>
    </message>
    <message>
        <source>Analyzing URL: %1</source>
        <translation>正在解析链接：%1</translation>
    </message>
    <message>
        <source>Platform: %1</source>
        <translation>平台：%1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>标题：%1</translation>
    </message>
    <message>
        <source>Duration: %1:%2</source>
        <translation>时长：%1:%2</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %n items</source>
        <translation>
            <numerusform>播放列表：%n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing the playlist: %1</source>
        <translation>正在解析播放列表：%1</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %1, %n items</source>
        <translation>
            <numerusform>播放列表：%1，共 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not create the folder: %1 (%2)</source>
        <translation>无法创建文件夹：%1（%2）</translation>
    </message>
    <message>
        <source>%1 returned exit code %2</source>
        <translation>%1 返回了退出代码 %2</translation>
    </message>
    <message>
        <source>%1 was taken: saved as %2</source>
        <translation>%1 已被占用，已另存为 %2</translation>
    </message>
    <message>
        <source>The playlist has no items.</source>
        <translation>播放列表中没有任何项。</translation>
    </message>
    <message>
        <source>Item %1 of %2: %3</source>
        <translation>第 %1 项，共 %2 项：%3</translation>
    </message>
    <message>
        <source>Item %1 is already saved in this folder: skipped.</source>
        <translation>第 %1 项已保存在此文件夹中，已跳过。</translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n items into %1</source>
        <translation>
            <numerusform>正在将 %n 项下载到 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No video format selected.</source>
        <translation>未选择视频格式。</translation>
    </message>
    <message>
        <source>Unsupported audio format: %1</source>
        <translation>不支持的音频格式：%1</translation>
    </message>
    <message>
        <source>Converting audio with FFmpeg...</source>
        <translation>正在使用 FFmpeg 转换音频...</translation>
    </message>
    <message>
        <source>Merging video and audio with FFmpeg...</source>
        <translation>正在使用 FFmpeg 合并视频和音频...</translation>
    </message>
    <message>
        <source>%1 reported success, but the file it made could not be found.</source>
        <translation>%1 报告成功，但找不到它生成的文件。</translation>
    </message>
    <message>
        <source>Download completed: %1</source>
        <translation>下载完成：%1</translation>
    </message>
    <message>
        <source>The record of the items saved in this folder could not be read (%1): every item is fetched.</source>
        <translation>无法读取此文件夹中已保存项目的记录（%1）：将下载所有项目。</translation>
    </message>
    <message>
        <source>Item %1 is saved but could not be recorded as saved (%2): the next run of the list fetches it again.</source>
        <translation>第 %1 项已保存，但无法记录为已保存（%2）：下次运行此列表时将重新下载。</translation>
    </message>
    <message>
        <source>%1 was taken: saved as %2, with the files that go with it under the same name</source>
        <translation>%1 已被占用，已另存为 %2，随附的文件使用相同的名称</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1 not found.</source>
        <translation>未找到 %1。</translation>
    </message>
    <message>
        <source>Could not create a private temporary folder: %1</source>
        <translation>无法创建私有临时文件夹：%1</translation>
    </message>
    <message>
        <source>cookies.txt %1:
%2</source>
        <translation>cookies.txt %1：
%2</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>无法读取（%1）</translation>
    </message>
    <message>
        <source>could not be copied for %1 (%2, in %3)</source>
        <translation>无法复制给 %1 使用（%2，位于 %3）</translation>
    </message>
    <message>
        <source>the engine left no complete cookie jar</source>
        <translation>引擎未留下完整的 Cookie 数据</translation>
    </message>
    <message>
        <source>No free name for %1 in %2</source>
        <translation>在 %2 中找不到可用于 %1 的文件名</translation>
    </message>
    <message>
        <source>Could not save %1 (%2)</source>
        <translation>无法保存 %1（%2）</translation>
    </message>
    <message>
        <source>The download folder was deleted or moved: %1</source>
        <translation>下载文件夹已被删除或移动：%1</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>无法启动 %1：%2</translation>
    </message>
    <message>
        <source>%1 ended unexpectedly: %2</source>
        <translation>%1 意外终止：%2</translation>
    </message>
    <message>
        <source>%1 returned exit code %2</source>
        <translation>%1 返回了退出代码 %2</translation>
    </message>
    <message>
        <source>%1 gave no description of the link</source>
        <translation>%1 未返回此链接的信息</translation>
    </message>
    <message>
        <source>Could not create a private folder in %1: %2</source>
        <translation>无法在 %1 中创建私有文件夹：%2</translation>
    </message>
    <message>
        <source>Could not copy the list&apos;s record of saved items for %1 (%2, in %3)</source>
        <translation>无法为 %1 复制列表的已保存项目记录（%2，位于 %3）</translation>
    </message>
</context>
<context>
    <name>EngineFailure</name>
    <message>
        <source>YouTube wants proof that you are a person before it hands out this video. A cookie file exported from a browser where you are signed in to YouTube usually helps; or try again later.</source>
        <translation>YouTube 要求先验证你不是机器人，然后才提供此视频。使用从已登录 YouTube 的浏览器导出的 Cookie 文件通常可以解决；也可以稍后再试。</translation>
    </message>
    <message>
        <source>Your saved sign-in has expired. Export a fresh cookie file from your browser (from a private window, then close that window).</source>
        <translation>保存的登录状态已过期。请从浏览器重新导出 Cookie 文件（在无痕/隐私窗口中导出，然后关闭该窗口）。</translation>
    </message>
    <message>
        <source>This video is age-restricted and needs a signed-in account: choose a cookie file of an adult account.</source>
        <translation>此视频有年龄限制，需要登录账号：请选择成年人账号的 Cookie 文件。</translation>
    </message>
    <message>
        <source>Only paying members of this channel can watch this: choose a cookie file of a member account.</source>
        <translation>只有此频道的付费会员才能观看：请选择会员账号的 Cookie 文件。</translation>
    </message>
    <message>
        <source>This video is private or no longer exists. Check the link; a cookie file helps only if you were given access to it.</source>
        <translation>此视频为私享视频或已不存在。请检查链接；只有在你已获得访问权限时，Cookie 文件才有帮助。</translation>
    </message>
    <message>
        <source>The uploader does not allow this video in your country.</source>
        <translation>上传者不允许在你所在的国家/地区观看此视频。</translation>
    </message>
    <message>
        <source>This stream has not started yet. Try again when it starts.</source>
        <translation>此直播尚未开始。请在开始后再试。</translation>
    </message>
    <message>
        <source>The site refused the download (HTTP 403). Updating the engine often helps; if not, a fresh cookie file may.</source>
        <translation>网站拒绝了下载（HTTP 403）。更新引擎通常可以解决；如果仍然不行，可以尝试新的 Cookie 文件。</translation>
    </message>
    <message>
        <source>The site asked us to slow down (HTTP 429). Wait a while, then try again.</source>
        <translation>网站要求降低请求频率（HTTP 429）。请等待一段时间后再试。</translation>
    </message>
    <message>
        <source>The site has nothing at this link (HTTP 404). Check the link.</source>
        <translation>网站上不存在此链接的内容（HTTP 404）。请检查链接。</translation>
    </message>
    <message>
        <source>A helper the engine needs for YouTube failed, so formats are missing. Updating the engine usually helps.</source>
        <translation>引擎处理 YouTube 所需的辅助组件出错，因此缺少格式。更新引擎通常可以解决。</translation>
    </message>
    <message>
        <source>This video has no version that matches your choice. Choose another resolution or format.</source>
        <translation>此视频没有符合你所选条件的版本。请选择其他分辨率或格式。</translation>
    </message>
    <message>
        <source>The download engine does not know this link. Check the link; if it is right, the engine may be out of date for this site.</source>
        <translation>下载引擎无法识别此链接。请检查链接；如果链接无误，可能是引擎版本过旧，不再适用于此网站。</translation>
    </message>
    <message>
        <source>The download engine failed on this link and may be out of date for this site: %1</source>
        <translation>下载引擎处理此链接时出错，可能是版本过旧，不再适用于此网站：%1</translation>
    </message>
    <message>
        <source>The disk is full. Free some space, or choose another folder.</source>
        <translation>磁盘已满。请释放一些空间，或选择其他文件夹。</translation>
    </message>
    <message>
        <source>The disk holding the download folder is full: %1. Free some space, or choose another folder.</source>
        <translation>下载文件夹所在的磁盘已满：%1。请释放一些空间，或选择其他文件夹。</translation>
    </message>
    <message>
        <source>The download folder cannot be written to. Choose another folder.</source>
        <translation>无法写入下载文件夹。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The download folder cannot be written to: %1. Choose another folder.</source>
        <translation>无法写入下载文件夹：%1。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of FFmpeg, which converts and merges, is missing. %1</source>
        <translation>程序自带的 FFmpeg（用于转换和合并）缺失。%1</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of Deno, which the engine needs for YouTube, is missing. %1</source>
        <translation>程序自带的 Deno（引擎处理 YouTube 时需要）缺失。%1</translation>
    </message>
    <message>
        <source>Could not reach the site. Check your internet connection.</source>
        <translation>无法连接到网站。请检查网络连接。</translation>
    </message>
    <message>
        <source>There is no cookie file yet. It belongs here: %1
Choose one exported from your browser, or go on without cookies.</source>
        <translation>还没有 Cookie 文件，它应位于：%1
请选择从浏览器导出的 Cookie 文件，或不使用 Cookie 继续。</translation>
    </message>
    <message>
        <source>Your saved sign-in has expired, so the site sees this job as signed out. Export a fresh cookie file from your browser if the job fails.</source>
        <translation>保存的登录状态已过期，网站会将此任务视为未登录。如果任务失败，请从浏览器重新导出 Cookie 文件。</translation>
    </message>
    <message>
        <source>A helper the engine needs for YouTube failed, so some formats may be missing. Updating the engine usually helps.</source>
        <translation>引擎处理 YouTube 所需的辅助组件出错，因此可能缺少部分格式。更新引擎通常可以解决。</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of Deno is missing, so some YouTube formats may be missing. %1</source>
        <translation>程序自带的 Deno 缺失，因此可能缺少部分 YouTube 格式。%1</translation>
    </message>
    <message>
        <source>Reinstall the program to get it back.</source>
        <translation>请重新安装程序以恢复。</translation>
    </message>
    <message>
        <source>Run ./scripts/run in the program&apos;s folder to get it back.</source>
        <translation>请在程序文件夹中运行 ./scripts/run 以恢复。</translation>
    </message>
    <message>
        <source>The download folder&apos;s path is too long for this system to save a file in it: %1. Choose a folder with a shorter path.</source>
        <translation>下载文件夹的路径太长，此系统无法在其中保存文件：%1。请选择路径较短的文件夹。</translation>
    </message>
</context>
<context>
    <name>FormatChoice</name>
    <message>
        <source>video+audio</source>
        <translation>视频+音频</translation>
    </message>
    <message>
        <source>video only</source>
        <translation>仅视频</translation>
    </message>
    <message>
        <source>ETA %1</source>
        <extracomment>The time a download still needs: &quot;ETA 3m 5s&quot;.</extracomment>
        <translation>剩余 %1</translation>
    </message>
</context>
<context>
    <name>Playlist</name>
    <message>
        <source>all</source>
        <extracomment>Typed in the items field for every item of a playlist: one word, no spaces.</extracomment>
        <translation>全部</translation>
    </message>
    <message>
        <source>The playlist has no items.</source>
        <translation>播放列表中没有任何项。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an item number or a range such as 1-10. Write &quot;all&quot;, or numbers and ranges such as 1-10,15.</source>
        <extracomment>&quot;all&quot; is the word the items field takes for every item, as translated there.</extracomment>
        <translation>“%1”不是有效的序号或范围（如 1-10）。请输入“全部”，或输入序号和范围，如 1-10,15。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range: items are counted from 1, the smaller number first.</source>
        <translation>“%1”不是有效的范围：序号从 1 开始，较小的数字在前。</translation>
    </message>
    <message numerus="yes">
        <source>The playlist has %n items; there is no item %1.</source>
        <translation>
            <numerusform>播放列表共有 %n 项，没有第 %1 项。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 of %n items.</source>
        <translation>
            <numerusform>已保存 %1 项，共 %n 项。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n already saved in this folder, skipped.</source>
        <translation>
            <numerusform>%n 项已保存在此文件夹中，已跳过。</numerusform>
        </translation>
    </message>
    <message>
        <source> Failed: %1.</source>
        <translation>失败的项：%1。</translation>
    </message>
    <message>
        <source>Item %1 &quot;%2&quot; failed: %3</source>
        <translation>第 %1 项“%2”失败：%3</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>the engine gave no reason</source>
        <translation>引擎未给出原因</translation>
    </message>
    <message>
        <source>the engine did not get to it</source>
        <translation>引擎未处理到此项</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 是符号链接</translation>
    </message>
    <message>
        <source>the engine named no id for it</source>
        <translation>引擎未给出此项的标识</translation>
    </message>
    <message>
        <source>another instance holds %1.lock</source>
        <translation>另一个实例正占用 %1.lock</translation>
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
        <translation>音频（原始）</translation>
    </message>
    <message>
        <source>%1 %2 kbps</source>
        <extracomment>What a queued job saves: &quot;MP3 192 kbps&quot;.</extracomment>
        <translation>%1 %2 kbps</translation>
    </message>
    <message>
        <source>Video %1p</source>
        <extracomment>What a queued job saves: &quot;Video 1080p&quot;.</extracomment>
        <translation>视频 %1p</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message numerus="yes">
        <source>Playlist, %n items</source>
        <translation>
            <numerusform>播放列表，%n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>正在启动...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>A job&apos;s end, with the sentence that says why.</extracomment>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>How a screen reader reads a row: its title, what it saves, its state.</extracomment>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>it holds no list of entries</source>
        <translation>其中没有条目列表</translation>
    </message>
    <message>
        <source>%1 could not be read (%2) nor moved aside</source>
        <translation>无法读取 %1（%2），也无法将其移到一旁</translation>
    </message>
    <message>
        <source>The queue is not kept after the program ends: %1</source>
        <translation>程序结束后不会保留队列：%1</translation>
    </message>
    <message>
        <source>Another Kestrow keeps the queue: the jobs queued in this window are not kept after it closes.</source>
        <translation>另一个 Kestrow 正在保管队列：此窗口中加入的任务在关闭后不会保留。</translation>
    </message>
    <message>
        <source>The queue file %1 could not be read (%2); it is left as it is, and this queue is not kept after the program ends.</source>
        <translation>无法读取队列文件 %1（%2）；该文件保持原样，程序结束后不会保留此队列。</translation>
    </message>
    <message>
        <source>The queue file could not be read (%1): it was moved aside as %2, and the queue starts empty.</source>
        <translation>无法读取队列文件（%1）：已将其移到一旁，保存为 %2，队列从空开始。</translation>
    </message>
    <message numerus="yes">
        <source>Unfinished jobs of the queue started anew after the program ended: %n</source>
        <translation>
            <numerusform>程序结束后重新开始的队列中未完成任务：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>The queue could not be saved: %1</source>
        <translation>无法保存队列：%1</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2); it is left as it is, and this window&apos;s history is not kept after it closes.</source>
        <translation>无法读取历史记录文件 %1（%2）；该文件保持原样，此窗口的历史记录在关闭后不会保留。</translation>
    </message>
    <message>
        <source>The history file could not be read (%1): it was moved aside as %2, and the history starts empty.</source>
        <translation>无法读取历史记录文件（%1）：已将其移到一旁，保存为 %2，历史记录从空开始。</translation>
    </message>
    <message>
        <source>file missing</source>
        <extracomment>A history entry whose saved file was deleted or moved since.</extracomment>
        <translation>文件缺失</translation>
    </message>
    <message>
        <source>The history file could not be read (%1): it was moved aside as %2.</source>
        <translation>无法读取历史记录文件（%1）：已将其移到一旁，保存为 %2。</translation>
    </message>
    <message>
        <source>The history could not be saved: %1</source>
        <translation>无法保存历史记录：%1</translation>
    </message>
    <message>
        <source>The queue file could not be read (%1): it was moved aside as %2.</source>
        <translation>无法读取队列文件（%1）：已将其移到一旁，保存为 %2。</translation>
    </message>
    <message>
        <source>No video format was found for this link.</source>
        <translation>未找到此链接的视频格式。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not create the settings folder: %1</source>
        <translation>无法创建设置文件夹：%1</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1（自动生成）</translation>
    </message>
    <message>
        <source>Subtitles: %1, embedded in the file.</source>
        <translation>字幕：%1，将嵌入文件中。</translation>
    </message>
    <message>
        <source>Subtitles: %1, saved beside the file as .srt: this audio format cannot hold them.</source>
        <translation>字幕：%1，将以 .srt 文件保存在文件旁边：此音频格式无法包含字幕。</translation>
    </message>
    <message>
        <source>No %1 subtitles in this video; it is saved without them.</source>
        <translation>此视频没有%1字幕，将不带字幕保存。</translation>
    </message>
    <message>
        <source>Subtitles embedded: %1, from %2, in %3</source>
        <translation>已嵌入字幕：%1，来自 %2，嵌入到 %3</translation>
    </message>
    <message>
        <source>The %1 subtitles were fetched but not kept.</source>
        <translation>已获取%1字幕，但未能保留。</translation>
    </message>
    <message>
        <source>Subtitles saved: %1</source>
        <translation>字幕已保存：%1</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Using the yt-dlp placed at %1; an updated yt-dlp is never used in its place.</source>
        <translation>正在使用位于 %1 的 yt-dlp；更新后的 yt-dlp 不会取代它。</translation>
    </message>
    <message>
        <source>Using the updated yt-dlp %1: newer than the carried %2.</source>
        <translation>正在使用更新后的 yt-dlp %1：它比程序自带的 %2 新。</translation>
    </message>
    <message>
        <source>Using the updated yt-dlp %1: the program carries no yt-dlp of its own.</source>
        <translation>正在使用更新后的 yt-dlp %1：程序未自带 yt-dlp。</translation>
    </message>
    <message>
        <source>Using the yt-dlp found on PATH, %1: the program&apos;s own yt-dlp was not found.</source>
        <translation>正在使用在 PATH 中找到的 yt-dlp（%1）：未找到程序自带的 yt-dlp。</translation>
    </message>
    <message>
        <source>Using the carried yt-dlp %1: the updated %2 is not newer.</source>
        <translation>正在使用程序自带的 yt-dlp %1：更新后的 %2 并不比它新。</translation>
    </message>
    <message>
        <source>Using the carried yt-dlp %1.</source>
        <translation>正在使用程序自带的 yt-dlp %1。</translation>
    </message>
    <message>
        <source>could not create %1</source>
        <translation>无法创建 %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of its own (a link?): remove it, and an update makes it anew</source>
        <translation>%1 不是独立的文件夹（可能是符号链接？）：请删除它，更新时会重新创建</translation>
    </message>
    <message>
        <source>another Kestrow is updating yt-dlp</source>
        <translation>另一个 Kestrow 正在更新 yt-dlp</translation>
    </message>
    <message>
        <source>could not create a folder in %1</source>
        <translation>无法在 %1 中创建文件夹</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>无法替换 %1</translation>
    </message>
    <message>
        <source>could not move the new yt-dlp to %1</source>
        <translation>无法将新的 yt-dlp 移动到 %1</translation>
    </message>
    <message>
        <source>could not read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>the signed sums name no single %1</source>
        <translation>已签名的校验和文件中没有 %1 的条目，或有多个</translation>
    </message>
    <message>
        <source>the SHA-256 of %1 does not match the signed sums</source>
        <translation>%1 的 SHA-256 与已签名的校验和不一致</translation>
    </message>
    <message>
        <source>yt-dlp is up to date (%1).</source>
        <translation>yt-dlp 已是最新版本（%1）。</translation>
    </message>
    <message>
        <source>yt-dlp updated to %1.</source>
        <translation>yt-dlp 已更新到 %1。</translation>
    </message>
    <message>
        <source>yt-dlp update failed: %1</source>
        <translation>yt-dlp 更新失败：%1</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 超过 %2 字节</translation>
    </message>
    <message>
        <source>a web page came in place of %1</source>
        <translation>收到的是网页，而不是 %1</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>could not fetch %1: %2</source>
        <translation>无法获取 %1：%2</translation>
    </message>
    <message>
        <source>%1 came incomplete (%2 of %3 bytes)</source>
        <translation>%1 不完整（%2/%3 字节）</translation>
    </message>
    <message>
        <source>the release page named no latest release</source>
        <translation>发布页面未指明最新版本</translation>
    </message>
    <message>
        <source>the latest release has no version tag: %1</source>
        <translation>最新发布版本没有版本标签：%1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 失败：%2</translation>
    </message>
    <message>
        <source>Asking python3 for its version</source>
        <translation>查询 python3 版本</translation>
    </message>
    <message>
        <source>yt-dlp %1 does not support this system; its release notes stop it at %2</source>
        <translation>yt-dlp %1 不支持此系统；其发布信息表明此系统最高只能使用 %2</translation>
    </message>
    <message>
        <source>python3 was not found, which runs yt-dlp</source>
        <translation>未找到运行 yt-dlp 所需的 python3</translation>
    </message>
    <message>
        <source>the release holds no yt_dlp module</source>
        <translation>该发布版本中没有 yt_dlp 模块</translation>
    </message>
    <message>
        <source>the release holds no %1</source>
        <translation>该发布版本中没有 %1</translation>
    </message>
    <message>
        <source>Unpacking failed: %1</source>
        <translation>解压失败：%1</translation>
    </message>
    <message>
        <source>could not write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>its YouTube solver needs %1, which the program&apos;s Deno cache does not hold</source>
        <translation>其 YouTube 求解组件需要 %1，但程序的 Deno 缓存中没有</translation>
    </message>
    <message>
        <source>The new yt-dlp&apos;s test run</source>
        <translation>新 yt-dlp 的试运行</translation>
    </message>
    <message>
        <source>the new yt-dlp names itself %1, not %2</source>
        <translation>新 yt-dlp 报告的版本是 %1，而不是 %2</translation>
    </message>
    <message>
        <source>Asking yt-dlp for its version</source>
        <translation>查询 yt-dlp 版本</translation>
    </message>
    <message>
        <source>yt-dlp publishes no build for this system</source>
        <translation>yt-dlp 未发布适用于此系统的版本</translation>
    </message>
    <message>
        <source>the program holds no signing key</source>
        <translation>程序中没有签名密钥</translation>
    </message>
    <message>
        <source>Checking for a newer yt-dlp...</source>
        <translation>正在检查 yt-dlp 新版本...</translation>
    </message>
    <message>
        <source>yt-dlp %1 did not start here before; it is not installed again</source>
        <translation>yt-dlp %1 之前在此系统上无法启动，不会再次安装</translation>
    </message>
    <message>
        <source>Downloading yt-dlp %1...</source>
        <translation>正在下载 yt-dlp %1...</translation>
    </message>
    <message>
        <source>link in the archive: %1</source>
        <translation>压缩包中有符号链接：%1</translation>
    </message>
    <message>
        <source>unsafe member in the archive: %1</source>
        <translation>压缩包中有不安全的条目：%1</translation>
    </message>
    <message>
        <source>the archive cannot be read</source>
        <translation>无法读取压缩包</translation>
    </message>
    <message>
        <source>the archive is empty or damaged</source>
        <translation>压缩包为空或已损坏</translation>
    </message>
    <message>
        <source>two members named %1 in the archive</source>
        <translation>压缩包中有两个名为 %1 的条目</translation>
    </message>
    <message>
        <source>could not create a folder for %1 (%2)</source>
        <translation>无法为 %1 创建文件夹（%2）</translation>
    </message>
    <message>
        <source>unsafe or damaged member in the archive: %1</source>
        <translation>压缩包中有不安全或已损坏的条目：%1</translation>
    </message>
    <message>
        <source>could not read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>gpgv was not found, so the signature cannot be checked</source>
        <translation>未找到 gpgv，无法验证签名</translation>
    </message>
    <message>
        <source>the signing key kept in the program is damaged</source>
        <translation>程序内置的签名密钥已损坏</translation>
    </message>
    <message>
        <source>gpgv did not run: %1</source>
        <translation>gpgv 未能运行：%1</translation>
    </message>
    <message>
        <source>the signature does not match the sums file</source>
        <translation>签名与校验和文件不匹配</translation>
    </message>
    <message>
        <source>the sums file is not signed by the yt-dlp signing key</source>
        <translation>校验和文件不是用 yt-dlp 签名密钥签署的</translation>
    </message>
    <message>
        <source>the signature could not be verified (gpgv exit code %1)</source>
        <translation>无法验证签名（gpgv 退出代码 %1）</translation>
    </message>
    <message>
        <source>Compiling the release</source>
        <translation>编译该发布版本</translation>
    </message>
</context>
<context>
    <name>kestrow::DesktopNotice</name>
    <message>
        <source>Show in folder</source>
        <translation>在文件夹中显示</translation>
    </message>
</context>
<context>
    <name>kestrow::DoneNotifier</name>
    <message>
        <source>Notify when done</source>
        <extracomment>A check box: a desktop notification when the downloads end while the window is in the background.</extracomment>
        <translation>完成时通知</translation>
    </message>
</context>
<context>
    <name>kestrow::DownloaderApp</name>
    <message>
        <source>Select download folder</source>
        <translation>选择下载文件夹</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>Please enter a YouTube URL.</source>
        <translation>请输入 YouTube 链接。</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>解析</translation>
    </message>
    <message>
        <source>The playlist could not be analyzed: %1</source>
        <translation>无法解析播放列表：%1</translation>
    </message>
    <message>
        <source>Source audio: %1 kbps</source>
        <translation>原始音频：%1 kbps</translation>
    </message>
    <message>
        <source>Source audio: unknown</source>
        <translation>原始音频：未知</translation>
    </message>
    <message>
        <source>Video formats: %1</source>
        <translation>视频格式：%1</translation>
    </message>
    <message>
        <source>Audio formats: %1</source>
        <translation>音频格式：%1</translation>
    </message>
    <message>
        <source>Analyze failed: %1</source>
        <translation>解析失败：%1</translation>
    </message>
    <message>
        <source>Analyze failed</source>
        <translation>解析失败</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Please select a video format.</source>
        <translation>请选择视频格式。</translation>
    </message>
    <message>
        <source>Paste &amp; Download</source>
        <translation>粘贴并下载</translation>
    </message>
    <message>
        <source>Clipboard does not contain text.</source>
        <translation>剪贴板中没有文本。</translation>
    </message>
    <message>
        <source>Clipboard is empty.</source>
        <translation>剪贴板为空。</translation>
    </message>
    <message>
        <source>Video URL (Private URLs not supported)</source>
        <translation>视频链接（不支持私享视频）</translation>
    </message>
    <message>
        <source>Video URL</source>
        <translation>视频链接</translation>
    </message>
    <message>
        <source>Saved path</source>
        <translation>保存路径</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Download Type:</source>
        <translation>下载类型：</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Download Type</source>
        <translation>下载类型</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>画质：</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>最佳画质</translation>
    </message>
    <message>
        <source>Max 1080p</source>
        <translation>最高 1080p</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>输出：</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>Audio output: the source&apos;s own audio stream, kept as it is.</extracomment>
        <translation>原始音频</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>比特率：</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>Audio bitrate: chosen from the source&apos;s own.</extracomment>
        <translation>自动</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>比特率</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
    <message>
        <source>Already in the queue: %1</source>
        <translation>已在队列中：%1</translation>
    </message>
    <message>
        <source>Not queued: %1</source>
        <translation>未加入队列：%1</translation>
    </message>
    <message>
        <source>Line %1 is not a link: %2</source>
        <translation>第 %1 行不是链接：%2</translation>
    </message>
    <message>
        <source>Line %1 repeats a link given before: %2</source>
        <translation>第 %1 行重复了前面的链接：%2</translation>
    </message>
    <message>
        <source>No link was found.</source>
        <translation>未找到链接。</translation>
    </message>
    <message>
        <source>Add links from a file</source>
        <translation>从文件添加链接</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>无法读取 %1</translation>
    </message>
    <message>
        <source>From a file...</source>
        <translation>从文件...</translation>
    </message>
    <message>
        <source>Add links from a file, one a line</source>
        <translation>从文件添加链接，每行一个</translation>
    </message>
</context>
<context>
    <name>kestrow::EngineUpdate</name>
    <message>
        <source>Update yt-dlp</source>
        <translation>更新 yt-dlp</translation>
    </message>
    <message>
        <source>Checking for a newer yt-dlp...</source>
        <translation>正在检查 yt-dlp 新版本...</translation>
    </message>
</context>
<context>
    <name>kestrow::FailureBar</name>
    <message>
        <source>What went wrong</source>
        <translation>出现的问题</translation>
    </message>
    <message>
        <source>What helps</source>
        <translation>解决方法</translation>
    </message>
    <message>
        <source>Choose a cookie file...</source>
        <translation>选择 Cookie 文件...</translation>
    </message>
    <message>
        <source>Go on without cookies</source>
        <translation>不使用 Cookie 继续</translation>
    </message>
    <message>
        <source>Update the engine</source>
        <translation>更新引擎</translation>
    </message>
    <message>
        <source>Choose another format</source>
        <translation>选择其他格式</translation>
    </message>
    <message>
        <source>Choose another folder</source>
        <translation>选择其他文件夹</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Cookie 文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>Cookie 文件</translation>
    </message>
    <message>
        <source>The cookie file was not put in place: %1</source>
        <translation>未能放置 Cookie 文件：%1</translation>
    </message>
    <message>
        <source>Cookie file in place: %1</source>
        <translation>Cookie 文件已就位：%1</translation>
    </message>
</context>
<context>
    <name>kestrow::HistoryView</name>
    <message>
        <source>%1 (file missing)</source>
        <extracomment>A history entry whose saved file was deleted or moved since.</extracomment>
        <translation>%1（文件缺失）</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The history&apos;s column: when the job ended.</extracomment>
        <translation>时间</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Saved as</source>
        <extracomment>The history&apos;s column: what the job saved, &quot;Video 1080p&quot;.</extracomment>
        <translation>保存为</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>在文件夹中显示(&amp;F)</translation>
    </message>
    <message>
        <source>Download &amp;again</source>
        <translation>重新下载(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Copy link</source>
        <translation>复制链接(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>清空(&amp;L)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>无法打开 %1。</translation>
    </message>
    <message>
        <source>Queued again: %1</source>
        <translation>已重新加入队列：%1</translation>
    </message>
    <message>
        <source>Already in the queue: %1</source>
        <translation>已在队列中：%1</translation>
    </message>
    <message>
        <source>Could not queue %1 again.</source>
        <translation>无法将 %1 重新加入队列。</translation>
    </message>
    <message>
        <source>Clear the history</source>
        <translation>清空历史记录</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n entries from the history? The saved files stay where they are.</source>
        <translation>
            <numerusform>从历史记录中移除全部 %n 条记录？已保存的文件保持不动。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::JobRunner</name>
    <message>
        <source>Cancelling...</source>
        <translation>正在取消...</translation>
    </message>
    <message>
        <source>Item %1 of %2</source>
        <translation>第 %1 项，共 %2 项</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>下载失败：%1</translation>
    </message>
</context>
<context>
    <name>kestrow::LanguageChoice</name>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language list&apos;s first item: the language the system is set to.</extracomment>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>kestrow::PlaylistJobs</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message numerus="yes">
        <source>This will download %n items of &quot;%1&quot;. Go ahead?</source>
        <translation>
            <numerusform>将下载“%1”中的 %n 项。是否继续？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::PlaylistPanel</name>
    <message>
        <source>Download scope</source>
        <translation>下载范围</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>下载项：</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>下载项</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, or numbers and ranges such as 1-10,15</source>
        <translation>“%1”，或序号和范围，如 1-10,15</translation>
    </message>
    <message>
        <source>Resolution for every item</source>
        <translation>每一项的分辨率</translation>
    </message>
    <message>
        <source>%1p or lower</source>
        <translation>%1p 或更低</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>重试失败项</translation>
    </message>
    <message>
        <source>This video</source>
        <translation>仅此视频</translation>
    </message>
    <message numerus="yes">
        <source>Whole playlist (%n items)</source>
        <translation>
            <numerusform>整个播放列表（%n 项）</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %1 (%n items)</source>
        <translation>
            <numerusform>播放列表：%1（%n 项）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::QueueView</name>
    <message>
        <source>Could not open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <source>At once:</source>
        <translation>同时：</translation>
    </message>
    <message>
        <source>Jobs at once</source>
        <translation>同时进行的任务数</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>队列</translation>
    </message>
</context>
<context>
    <name>kestrow::SubtitleChoice</name>
    <message>
        <source>None offered</source>
        <translation>无可用字幕</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>kestrow::SubtitleOption</name>
    <message>
        <source>Subtitles:</source>
        <translation>字幕：</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Subtitles note</source>
        <translation>字幕说明</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the names of a list.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>Subtitles offered: %1</source>
        <translation>可用字幕：%1</translation>
    </message>
    <message>
        <source>No %1 subtitles in this video.</source>
        <translation>此视频没有%1字幕。</translation>
    </message>
    <message>
        <source>the source&apos;s own audio</source>
        <translation>原始音频</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 文件</translation>
    </message>
    <message>
        <source>The subtitles are saved beside the file as .srt files: %1 cannot hold them.</source>
        <translation>字幕将以 .srt 文件保存在文件旁边：%1无法包含字幕。</translation>
    </message>
</context>
</TS>
