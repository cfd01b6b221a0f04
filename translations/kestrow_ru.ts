<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BundledBinaries</name>
    <message>
        <source>%1 not found.</source>
        <translation>%1 не найден.</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>удалось записать только %1 из %2 байт</translation>
    </message>
    <message>
        <source>Process crashed (exception 0x%1)</source>
        <translation>Процесс аварийно завершился (исключение 0x%1)</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>код завершения %1</translation>
    </message>
    <message>
        <source>timed out after %1 s</source>
        <translation>время ожидания истекло через %1 с</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>задание отменено</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>не удаётся записать %1 (%2)</translation>
    </message>
    <message>
        <source>could not make a lock file in %1</source>
        <translation>не удалось создать файл блокировки в %1</translation>
    </message>
    <message>
        <source>could not make %1 private</source>
        <translation>не удалось сделать %1 доступным только владельцу</translation>
    </message>
    <message>
        <source>another instance holds %1.lock</source>
        <translation>%1.lock занят другим экземпляром программы</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>не удалось записать %1</translation>
    </message>
</context>
<context>
    <name>CookieFile</name>
    <message>
        <source>is empty</source>
        <translation>пуст</translation>
    </message>
    <message>
        <source>is not UTF-8 text (line %1)</source>
        <translation>не является текстом в UTF-8 (строка %1)</translation>
    </message>
    <message>
        <source>is not a cookie file in the Netscape format (its first line must be &quot;%1&quot;)</source>
        <translation>не является файлом cookie в формате Netscape (первая строка должна быть «%1»)</translation>
    </message>
</context>
<context>
    <name>CookieSetup</name>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>не удаётся создать папку %1 (%2)</translation>
    </message>
    <message>
        <source>a job is writing the cookie file just now; try again in a moment</source>
        <translation>задание как раз записывает файл cookie; повторите попытку чуть позже</translation>
    </message>
    <message>
        <source>there is a cookie file already: %1</source>
        <translation>файл cookie уже есть: %1</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 — не файл</translation>
    </message>
    <message>
        <source>that is the cookie file itself</source>
        <translation>это и есть сам файл cookie</translation>
    </message>
    <message>
        <source>%1 is too large to be a cookie file</source>
        <translation>%1 слишком велик для файла cookie</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>файл %1 %2</translation>
    </message>
</context>
<context>
    <name>DoneNotice</name>
    <message>
        <source>Saved: %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Не сохранено: %1</translation>
    </message>
    <message>
        <source>1 download finished</source>
        <translation>1 загрузка завершена</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads finished</source>
        <translation>
            <numerusform>%n загрузка завершена</numerusform>
            <numerusform>%n загрузки завершены</numerusform>
            <numerusform>%n загрузок завершено</numerusform>
        </translation>
    </message>
    <message>
        <source>1 download failed</source>
        <translation>1 загрузка не удалась</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads failed</source>
        <translation>
            <numerusform>%n загрузка не удалась</numerusform>
            <numerusform>%n загрузки не удались</numerusform>
            <numerusform>%n загрузок не удались</numerusform>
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
            <numerusform>%n не удалась</numerusform>
            <numerusform>%n не удались</numerusform>
            <numerusform>%n не удались</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <source>cookies.txt not found:
%1</source>
        <translation>Файл cookies.txt не найден:
%1</translation>
    </message>
    <message>
        <source>cookies.txt is not a file:
%1</source>
        <translation>cookies.txt — не файл:
%1</translation>
    </message>
    <message>
        <source>Cookie jar is not available.</source>
        <translation>Хранилище cookie недоступно.</translation>
    </message>
    <message>
        <source>could not create the folder %1 (%2)</source>
        <translation>не удалось создать папку %1 (%2)</translation>
    </message>
    <message>
        <source>Could not save cookies.txt: %1</source>
        <translation>Не удалось сохранить cookies.txt: %1</translation>
    </message>
    <message>
        <source>No %1 is installed yet: getting the current release.</source>
        <translation>%1 ещё не установлен: скачивается текущий выпуск.</translation>
    </message>
    <message>
        <source>%1 is not installed, and the current release could not be installed: %2. Connect to the internet and start the job again.</source>
        <translation>%1 не установлен, а установить текущий выпуск не удалось: %2. Подключитесь к интернету и запустите задание снова.</translation>
    </message>
    <message>
        <source>%1 %2 was installed but cannot be found.</source>
        <translation>%1 %2 установлен, но не найден.</translation>
    </message>
    <message>
        <source>%1 %2 installed; this job runs it: %3</source>
        <translation>%1 %2 установлен; это задание использует его: %3</translation>
    </message>
    <message>
        <source>The updated %1 %2 did not start (%3); it is set aside, and the job runs again with the carried %1.</source>
        <translation>Обновлённый %1 %2 не запустился (%3); он отложен, и задание выполняется заново со встроенным %1.</translation>
    </message>
    <message>
        <source>cookies.txt was left as it was, as the job was cancelled.</source>
        <translation>Файл cookies.txt оставлен без изменений, так как задание отменено.</translation>
    </message>
    <message>
        <source>Analyzing URL: %1</source>
        <translation>Анализ ссылки: %1</translation>
    </message>
    <message>
        <source>Platform: %1</source>
        <translation>Платформа: %1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Название: %1</translation>
    </message>
    <message>
        <source>Duration: %1:%2</source>
        <translation>Длительность: %1:%2</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %n items</source>
        <translation>
            <numerusform>Плейлист: %n элемент</numerusform>
            <numerusform>Плейлист: %n элемента</numerusform>
            <numerusform>Плейлист: %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing the playlist: %1</source>
        <translation>Анализ плейлиста: %1</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %1, %n items</source>
        <translation>
            <numerusform>Плейлист: %1, %n элемент</numerusform>
            <numerusform>Плейлист: %1, %n элемента</numerusform>
            <numerusform>Плейлист: %1, %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not create the folder: %1 (%2)</source>
        <translation>Не удалось создать папку: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 returned exit code %2</source>
        <translation>%1 завершился с кодом %2</translation>
    </message>
    <message>
        <source>%1 was taken: saved as %2</source>
        <translation>Имя %1 занято: сохранено как %2</translation>
    </message>
    <message>
        <source>The playlist has no items.</source>
        <translation>В плейлисте нет элементов.</translation>
    </message>
    <message>
        <source>Item %1 of %2: %3</source>
        <translation>Элемент %1 из %2: %3</translation>
    </message>
    <message>
        <source>Item %1 is already saved in this folder: skipped.</source>
        <translation>Элемент %1 уже сохранён в этой папке: пропущен.</translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n items into %1</source>
        <translation>
            <numerusform>Скачивание %n элемента в %1</numerusform>
            <numerusform>Скачивание %n элементов в %1</numerusform>
            <numerusform>Скачивание %n элементов в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No video format selected.</source>
        <translation>Формат видео не выбран.</translation>
    </message>
    <message>
        <source>Unsupported audio format: %1</source>
        <translation>Неподдерживаемый формат аудио: %1</translation>
    </message>
    <message>
        <source>Converting audio with FFmpeg...</source>
        <translation>Преобразование аудио с помощью FFmpeg...</translation>
    </message>
    <message>
        <source>Merging video and audio with FFmpeg...</source>
        <translation>Объединение видео и аудио с помощью FFmpeg...</translation>
    </message>
    <message>
        <source>%1 reported success, but the file it made could not be found.</source>
        <translation>%1 сообщил об успехе, но созданный им файл не найден.</translation>
    </message>
    <message>
        <source>Download completed: %1</source>
        <translation>Скачивание завершено: %1</translation>
    </message>
    <message>
        <source>The record of the items saved in this folder could not be read (%1): every item is fetched.</source>
        <translation>Не удалось прочитать список элементов, сохранённых в этой папке (%1): будут загружены все элементы.</translation>
    </message>
    <message>
        <source>Item %1 is saved but could not be recorded as saved (%2): the next run of the list fetches it again.</source>
        <translation>Элемент %1 сохранён, но отметить его как сохранённый не удалось (%2): при следующем запуске списка он будет загружен снова.</translation>
    </message>
    <message>
        <source>%1 was taken: saved as %2, with the files that go with it under the same name</source>
        <translation>Имя %1 занято: сохранено как %2, сопутствующие файлы — под тем же именем</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1 not found.</source>
        <translation>%1 не найден.</translation>
    </message>
    <message>
        <source>Could not create a private temporary folder: %1</source>
        <translation>Не удалось создать личную временную папку: %1</translation>
    </message>
    <message>
        <source>cookies.txt %1:
%2</source>
        <translation>Файл cookies.txt %1:
%2</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>не удаётся прочитать (%1)</translation>
    </message>
    <message>
        <source>could not be copied for %1 (%2, in %3)</source>
        <translation>не удалось скопировать для %1 (%2, в %3)</translation>
    </message>
    <message>
        <source>the engine left no complete cookie jar</source>
        <translation>движок не оставил полного хранилища cookie</translation>
    </message>
    <message>
        <source>No free name for %1 in %2</source>
        <translation>Нет свободного имени для %1 в %2</translation>
    </message>
    <message>
        <source>Could not save %1 (%2)</source>
        <translation>Не удалось сохранить %1 (%2)</translation>
    </message>
    <message>
        <source>The download folder was deleted or moved: %1</source>
        <translation>Папка сохранения удалена или перемещена: %1</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Не удалось запустить %1: %2</translation>
    </message>
    <message>
        <source>%1 ended unexpectedly: %2</source>
        <translation>%1 неожиданно завершился: %2</translation>
    </message>
    <message>
        <source>%1 returned exit code %2</source>
        <translation>%1 завершился с кодом %2</translation>
    </message>
    <message>
        <source>%1 gave no description of the link</source>
        <translation>%1 не выдал описания ссылки</translation>
    </message>
    <message>
        <source>Could not create a private folder in %1: %2</source>
        <translation>Не удалось создать личную папку в %1: %2</translation>
    </message>
    <message>
        <source>Could not copy the list&apos;s record of saved items for %1 (%2, in %3)</source>
        <translation>Не удалось скопировать список сохранённых элементов для %1 (%2, в %3)</translation>
    </message>
</context>
<context>
    <name>EngineFailure</name>
    <message>
        <source>YouTube wants proof that you are a person before it hands out this video. A cookie file exported from a browser where you are signed in to YouTube usually helps; or try again later.</source>
        <translation>YouTube требует подтвердить, что вы не робот, прежде чем отдать это видео. Обычно помогает файл cookie, экспортированный из браузера, в котором выполнен вход в YouTube; или повторите попытку позже.</translation>
    </message>
    <message>
        <source>Your saved sign-in has expired. Export a fresh cookie file from your browser (from a private window, then close that window).</source>
        <translation>Срок действия сохранённого входа истёк. Экспортируйте новый файл cookie из браузера (из приватного окна, затем закройте это окно).</translation>
    </message>
    <message>
        <source>This video is age-restricted and needs a signed-in account: choose a cookie file of an adult account.</source>
        <translation>У этого видео возрастное ограничение, нужен вход в аккаунт: выберите файл cookie аккаунта совершеннолетнего.</translation>
    </message>
    <message>
        <source>Only paying members of this channel can watch this: choose a cookie file of a member account.</source>
        <translation>Это доступно только платным спонсорам канала: выберите файл cookie аккаунта спонсора.</translation>
    </message>
    <message>
        <source>This video is private or no longer exists. Check the link; a cookie file helps only if you were given access to it.</source>
        <translation>Это видео приватное или больше не существует. Проверьте ссылку; файл cookie поможет, только если вам дали доступ к видео.</translation>
    </message>
    <message>
        <source>The uploader does not allow this video in your country.</source>
        <translation>Автор видео запретил его показ в вашей стране.</translation>
    </message>
    <message>
        <source>This stream has not started yet. Try again when it starts.</source>
        <translation>Трансляция ещё не началась. Повторите попытку, когда она начнётся.</translation>
    </message>
    <message>
        <source>The site refused the download (HTTP 403). Updating the engine often helps; if not, a fresh cookie file may.</source>
        <translation>Сайт отказал в скачивании (HTTP 403). Часто помогает обновление движка; если нет — может помочь новый файл cookie.</translation>
    </message>
    <message>
        <source>The site asked us to slow down (HTTP 429). Wait a while, then try again.</source>
        <translation>Сайт просит делать запросы реже (HTTP 429). Подождите немного и повторите попытку.</translation>
    </message>
    <message>
        <source>The site has nothing at this link (HTTP 404). Check the link.</source>
        <translation>На сайте ничего нет по этой ссылке (HTTP 404). Проверьте ссылку.</translation>
    </message>
    <message>
        <source>A helper the engine needs for YouTube failed, so formats are missing. Updating the engine usually helps.</source>
        <translation>Сбой вспомогательного компонента, нужного движку для YouTube, поэтому форматов нет. Обычно помогает обновление движка.</translation>
    </message>
    <message>
        <source>This video has no version that matches your choice. Choose another resolution or format.</source>
        <translation>У этого видео нет версии, подходящей под ваш выбор. Выберите другое разрешение или формат.</translation>
    </message>
    <message>
        <source>The download engine does not know this link. Check the link; if it is right, the engine may be out of date for this site.</source>
        <translation>Движок скачивания не знает такую ссылку. Проверьте ссылку; если она верна, возможно, движок устарел для этого сайта.</translation>
    </message>
    <message>
        <source>The download engine failed on this link and may be out of date for this site: %1</source>
        <translation>Движок скачивания не справился с этой ссылкой и, возможно, устарел для этого сайта: %1</translation>
    </message>
    <message>
        <source>The disk is full. Free some space, or choose another folder.</source>
        <translation>Диск заполнен. Освободите место или выберите другую папку.</translation>
    </message>
    <message>
        <source>The disk holding the download folder is full: %1. Free some space, or choose another folder.</source>
        <translation>Диск с папкой сохранения заполнен: %1. Освободите место или выберите другую папку.</translation>
    </message>
    <message>
        <source>The download folder cannot be written to. Choose another folder.</source>
        <translation>Запись в папку сохранения невозможна. Выберите другую папку.</translation>
    </message>
    <message>
        <source>The download folder cannot be written to: %1. Choose another folder.</source>
        <translation>Запись в папку сохранения невозможна: %1. Выберите другую папку.</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of FFmpeg, which converts and merges, is missing. %1</source>
        <translation>Отсутствует собственная копия FFmpeg, которая нужна программе для преобразования и объединения. %1</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of Deno, which the engine needs for YouTube, is missing. %1</source>
        <translation>Отсутствует собственная копия Deno, которая нужна движку для YouTube. %1</translation>
    </message>
    <message>
        <source>Could not reach the site. Check your internet connection.</source>
        <translation>Не удалось связаться с сайтом. Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>There is no cookie file yet. It belongs here: %1
Choose one exported from your browser, or go on without cookies.</source>
        <translation>Файла cookie пока нет. Его место здесь: %1
Выберите файл, экспортированный из браузера, или продолжите без cookie.</translation>
    </message>
    <message>
        <source>Your saved sign-in has expired, so the site sees this job as signed out. Export a fresh cookie file from your browser if the job fails.</source>
        <translation>Срок действия сохранённого входа истёк, поэтому для сайта это задание выполняется без входа. Если задание не удастся, экспортируйте новый файл cookie из браузера.</translation>
    </message>
    <message>
        <source>A helper the engine needs for YouTube failed, so some formats may be missing. Updating the engine usually helps.</source>
        <translation>Сбой вспомогательного компонента, нужного движку для YouTube, поэтому некоторых форматов может не быть. Обычно помогает обновление движка.</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of Deno is missing, so some YouTube formats may be missing. %1</source>
        <translation>Отсутствует собственная копия Deno, поэтому некоторых форматов YouTube может не быть. %1</translation>
    </message>
    <message>
        <source>Reinstall the program to get it back.</source>
        <translation>Чтобы восстановить её, переустановите программу.</translation>
    </message>
    <message>
        <source>Run ./scripts/run in the program&apos;s folder to get it back.</source>
        <translation>Чтобы восстановить её, запустите ./scripts/run в папке программы.</translation>
    </message>
    <message>
        <source>The download folder&apos;s path is too long for this system to save a file in it: %1. Choose a folder with a shorter path.</source>
        <translation>Путь к папке загрузок слишком длинный, чтобы эта система могла сохранить в ней файл: %1. Выберите папку с более коротким путём.</translation>
    </message>
</context>
<context>
    <name>FormatChoice</name>
    <message>
        <source>video+audio</source>
        <translation>видео+аудио</translation>
    </message>
    <message>
        <source>video only</source>
        <translation>только видео</translation>
    </message>
    <message>
        <source>ETA %1</source>
        <extracomment>The time a download still needs: &quot;ETA 3m 5s&quot;.</extracomment>
        <translation>осталось %1</translation>
    </message>
</context>
<context>
    <name>Playlist</name>
    <message>
        <source>all</source>
        <extracomment>Typed in the items field for every item of a playlist: one word, no spaces.</extracomment>
        <translation>все</translation>
    </message>
    <message>
        <source>The playlist has no items.</source>
        <translation>В плейлисте нет элементов.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an item number or a range such as 1-10. Write &quot;all&quot;, or numbers and ranges such as 1-10,15.</source>
        <extracomment>&quot;all&quot; is the word the items field takes for every item, as translated there.</extracomment>
        <translation>«%1» — не номер элемента и не диапазон вида 1-10. Введите «все» или номера и диапазоны, например 1-10,15.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range: items are counted from 1, the smaller number first.</source>
        <translation>«%1» — не диапазон: элементы нумеруются с 1, меньшее число пишется первым.</translation>
    </message>
    <message numerus="yes">
        <source>The playlist has %n items; there is no item %1.</source>
        <translation>
            <numerusform>В плейлисте %n элемент; элемента %1 нет.</numerusform>
            <numerusform>В плейлисте %n элемента; элемента %1 нет.</numerusform>
            <numerusform>В плейлисте %n элементов; элемента %1 нет.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 of %n items.</source>
        <translation>
            <numerusform>Сохранено %1 из %n элемента.</numerusform>
            <numerusform>Сохранено %1 из %n элементов.</numerusform>
            <numerusform>Сохранено %1 из %n элементов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n already saved in this folder, skipped.</source>
        <translation>
            <numerusform> %n элемент уже был в этой папке и пропущен.</numerusform>
            <numerusform> %n элемента уже были в этой папке и пропущены.</numerusform>
            <numerusform> %n элементов уже были в этой папке и пропущены.</numerusform>
        </translation>
    </message>
    <message>
        <source> Failed: %1.</source>
        <translation> Не скачаны: %1.</translation>
    </message>
    <message>
        <source>Item %1 &quot;%2&quot; failed: %3</source>
        <translation>Ошибка элемента %1 «%2»: %3</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>без названия</translation>
    </message>
    <message>
        <source>the engine gave no reason</source>
        <translation>движок не указал причину</translation>
    </message>
    <message>
        <source>the engine did not get to it</source>
        <translation>движок до него не дошёл</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 — символическая ссылка</translation>
    </message>
    <message>
        <source>the engine named no id for it</source>
        <translation>движок не указал для него идентификатор</translation>
    </message>
    <message>
        <source>another instance holds %1.lock</source>
        <translation>%1.lock занят другим экземпляром программы</translation>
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
        <translation>Аудио (оригинал)</translation>
    </message>
    <message>
        <source>%1 %2 kbps</source>
        <extracomment>What a queued job saves: &quot;MP3 192 kbps&quot;.</extracomment>
        <translation>%1 %2 кбит/с</translation>
    </message>
    <message>
        <source>Video %1p</source>
        <extracomment>What a queued job saves: &quot;Video 1080p&quot;.</extracomment>
        <translation>Видео %1p</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message numerus="yes">
        <source>Playlist, %n items</source>
        <translation>
            <numerusform>Плейлист, %n элемент</numerusform>
            <numerusform>Плейлист, %n элемента</numerusform>
            <numerusform>Плейлист, %n элементов</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена...</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Ожидает</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Запуск...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>A job&apos;s end, with the sentence that says why.</extracomment>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>How a screen reader reads a row: its title, what it saves, its state.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>он слишком большой</translation>
    </message>
    <message>
        <source>it holds no list of entries</source>
        <translation>в нём нет списка записей</translation>
    </message>
    <message>
        <source>%1 could not be read (%2) nor moved aside</source>
        <translation>%1 не удалось ни прочитать (%2), ни отложить в сторону</translation>
    </message>
    <message>
        <source>The queue is not kept after the program ends: %1</source>
        <translation>Очередь не сохранится после закрытия программы: %1</translation>
    </message>
    <message>
        <source>Another Kestrow keeps the queue: the jobs queued in this window are not kept after it closes.</source>
        <translation>Очередь ведёт другой экземпляр Kestrow: задания из этого окна не сохранятся после его закрытия.</translation>
    </message>
    <message>
        <source>The queue file %1 could not be read (%2); it is left as it is, and this queue is not kept after the program ends.</source>
        <translation>Не удалось прочитать файл очереди %1 (%2); он оставлен как есть, и эта очередь не сохранится после закрытия программы.</translation>
    </message>
    <message>
        <source>The queue file could not be read (%1): it was moved aside as %2, and the queue starts empty.</source>
        <translation>Не удалось прочитать файл очереди (%1): он отложен как %2, и очередь начинается пустой.</translation>
    </message>
    <message numerus="yes">
        <source>Unfinished jobs of the queue started anew after the program ended: %n</source>
        <translation>
            <numerusform>Незавершённые задания очереди запущены заново после закрытия программы: %n</numerusform>
            <numerusform>Незавершённые задания очереди запущены заново после закрытия программы: %n</numerusform>
            <numerusform>Незавершённые задания очереди запущены заново после закрытия программы: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The queue could not be saved: %1</source>
        <translation>Не удалось сохранить очередь: %1</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2); it is left as it is, and this window&apos;s history is not kept after it closes.</source>
        <translation>Не удалось прочитать файл истории %1 (%2); он оставлен как есть, и история этого окна не сохранится после его закрытия.</translation>
    </message>
    <message>
        <source>The history file could not be read (%1): it was moved aside as %2, and the history starts empty.</source>
        <translation>Не удалось прочитать файл истории (%1): он отложен как %2, и история начинается пустой.</translation>
    </message>
    <message>
        <source>file missing</source>
        <extracomment>A history entry whose saved file was deleted or moved since.</extracomment>
        <translation>файл отсутствует</translation>
    </message>
    <message>
        <source>The history file could not be read (%1): it was moved aside as %2.</source>
        <translation>Не удалось прочитать файл истории (%1): он отложен как %2.</translation>
    </message>
    <message>
        <source>The history could not be saved: %1</source>
        <translation>Не удалось сохранить историю: %1</translation>
    </message>
    <message>
        <source>The queue file could not be read (%1): it was moved aside as %2.</source>
        <translation>Не удалось прочитать файл очереди (%1): он отложен как %2.</translation>
    </message>
    <message>
        <source>No video format was found for this link.</source>
        <translation>Для этой ссылки не найден видеоформат.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not create the settings folder: %1</source>
        <translation>Не удалось создать папку настроек: %1</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1 (автоматические)</translation>
    </message>
    <message>
        <source>Subtitles: %1, embedded in the file.</source>
        <translation>Субтитры: %1, встроены в файл.</translation>
    </message>
    <message>
        <source>Subtitles: %1, saved beside the file as .srt: this audio format cannot hold them.</source>
        <translation>Субтитры: %1, сохраняются рядом с файлом в формате .srt: в этот формат аудио их нельзя встроить.</translation>
    </message>
    <message>
        <source>No %1 subtitles in this video; it is saved without them.</source>
        <translation>В этом видео нет субтитров (%1); оно сохраняется без них.</translation>
    </message>
    <message>
        <source>Subtitles embedded: %1, from %2, in %3</source>
        <translation>Субтитры встроены: %1, из %2, в %3</translation>
    </message>
    <message>
        <source>The %1 subtitles were fetched but not kept.</source>
        <translation>Субтитры (%1) получены, но не сохранены.</translation>
    </message>
    <message>
        <source>Subtitles saved: %1</source>
        <translation>Субтитры сохранены: %1</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Using the yt-dlp placed at %1; an updated yt-dlp is never used in its place.</source>
        <translation>Используется yt-dlp, размещённый в %1; обновлённый yt-dlp вместо него не используется.</translation>
    </message>
    <message>
        <source>Using the updated yt-dlp %1: newer than the carried %2.</source>
        <translation>Используется обновлённый yt-dlp %1: он новее встроенного %2.</translation>
    </message>
    <message>
        <source>Using the updated yt-dlp %1: the program carries no yt-dlp of its own.</source>
        <translation>Используется обновлённый yt-dlp %1: в программе нет встроенного yt-dlp.</translation>
    </message>
    <message>
        <source>Using the yt-dlp found on PATH, %1: the program&apos;s own yt-dlp was not found.</source>
        <translation>Используется yt-dlp из PATH, %1: встроенный yt-dlp программы не найден.</translation>
    </message>
    <message>
        <source>Using the carried yt-dlp %1: the updated %2 is not newer.</source>
        <translation>Используется встроенный yt-dlp %1: обновлённый %2 не новее.</translation>
    </message>
    <message>
        <source>Using the carried yt-dlp %1.</source>
        <translation>Используется встроенный yt-dlp %1.</translation>
    </message>
    <message>
        <source>could not create %1</source>
        <translation>не удалось создать %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of its own (a link?): remove it, and an update makes it anew</source>
        <translation>%1 — не самостоятельная папка (символическая ссылка?): удалите её, и при обновлении она будет создана заново</translation>
    </message>
    <message>
        <source>another Kestrow is updating yt-dlp</source>
        <translation>другой экземпляр Kestrow обновляет yt-dlp</translation>
    </message>
    <message>
        <source>could not create a folder in %1</source>
        <translation>не удалось создать папку в %1</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>не удалось заменить %1</translation>
    </message>
    <message>
        <source>could not move the new yt-dlp to %1</source>
        <translation>не удалось переместить новый yt-dlp в %1</translation>
    </message>
    <message>
        <source>could not read %1</source>
        <translation>не удалось прочитать %1</translation>
    </message>
    <message>
        <source>the signed sums name no single %1</source>
        <translation>в подписанных контрольных суммах нет единственной записи для %1</translation>
    </message>
    <message>
        <source>the SHA-256 of %1 does not match the signed sums</source>
        <translation>SHA-256 файла %1 не совпадает с подписанными контрольными суммами</translation>
    </message>
    <message>
        <source>yt-dlp is up to date (%1).</source>
        <translation>Установлена последняя версия yt-dlp (%1).</translation>
    </message>
    <message>
        <source>yt-dlp updated to %1.</source>
        <translation>yt-dlp обновлён до версии %1.</translation>
    </message>
    <message>
        <source>yt-dlp update failed: %1</source>
        <translation>Не удалось обновить yt-dlp: %1</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 больше %2 байт</translation>
    </message>
    <message>
        <source>a web page came in place of %1</source>
        <translation>вместо %1 получена веб-страница</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>could not fetch %1: %2</source>
        <translation>не удалось скачать %1: %2</translation>
    </message>
    <message>
        <source>%1 came incomplete (%2 of %3 bytes)</source>
        <translation>%1 получен не полностью (%2 из %3 байт)</translation>
    </message>
    <message>
        <source>the release page named no latest release</source>
        <translation>на странице выпусков не указан последний выпуск</translation>
    </message>
    <message>
        <source>the latest release has no version tag: %1</source>
        <translation>у последнего выпуска нет тега версии: %1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>сбой на этапе «%1»: %2</translation>
    </message>
    <message>
        <source>Asking python3 for its version</source>
        <translation>Запрос версии python3</translation>
    </message>
    <message>
        <source>yt-dlp %1 does not support this system; its release notes stop it at %2</source>
        <translation>yt-dlp %1 не поддерживает эту систему: по примечаниям к выпуску последняя подходящая версия — %2</translation>
    </message>
    <message>
        <source>python3 was not found, which runs yt-dlp</source>
        <translation>не найден python3, который нужен для запуска yt-dlp</translation>
    </message>
    <message>
        <source>the release holds no yt_dlp module</source>
        <translation>в выпуске нет модуля yt_dlp</translation>
    </message>
    <message>
        <source>the release holds no %1</source>
        <translation>в выпуске нет %1</translation>
    </message>
    <message>
        <source>Unpacking failed: %1</source>
        <translation>Не удалось распаковать: %1</translation>
    </message>
    <message>
        <source>could not write %1</source>
        <translation>не удалось записать %1</translation>
    </message>
    <message>
        <source>its YouTube solver needs %1, which the program&apos;s Deno cache does not hold</source>
        <translation>его решателю задач YouTube нужно то, чего нет в кэше Deno программы: %1</translation>
    </message>
    <message>
        <source>The new yt-dlp&apos;s test run</source>
        <translation>Пробный запуск нового yt-dlp</translation>
    </message>
    <message>
        <source>the new yt-dlp names itself %1, not %2</source>
        <translation>новый yt-dlp сообщает версию %1, а не %2</translation>
    </message>
    <message>
        <source>Asking yt-dlp for its version</source>
        <translation>Запрос версии yt-dlp</translation>
    </message>
    <message>
        <source>yt-dlp publishes no build for this system</source>
        <translation>yt-dlp не выпускает сборку для этой системы</translation>
    </message>
    <message>
        <source>the program holds no signing key</source>
        <translation>в программе нет ключа подписи</translation>
    </message>
    <message>
        <source>Checking for a newer yt-dlp...</source>
        <translation>Проверка наличия новой версии yt-dlp...</translation>
    </message>
    <message>
        <source>yt-dlp %1 did not start here before; it is not installed again</source>
        <translation>yt-dlp %1 ранее не запустился здесь; повторно он не устанавливается</translation>
    </message>
    <message>
        <source>Downloading yt-dlp %1...</source>
        <translation>Скачивание yt-dlp %1...</translation>
    </message>
    <message>
        <source>link in the archive: %1</source>
        <translation>символическая ссылка в архиве: %1</translation>
    </message>
    <message>
        <source>unsafe member in the archive: %1</source>
        <translation>небезопасная запись в архиве: %1</translation>
    </message>
    <message>
        <source>the archive cannot be read</source>
        <translation>не удаётся прочитать архив</translation>
    </message>
    <message>
        <source>the archive is empty or damaged</source>
        <translation>архив пуст или повреждён</translation>
    </message>
    <message>
        <source>two members named %1 in the archive</source>
        <translation>в архиве две записи с именем %1</translation>
    </message>
    <message>
        <source>could not create a folder for %1 (%2)</source>
        <translation>не удалось создать папку для %1 (%2)</translation>
    </message>
    <message>
        <source>unsafe or damaged member in the archive: %1</source>
        <translation>небезопасная или повреждённая запись в архиве: %1</translation>
    </message>
    <message>
        <source>could not read %1: %2</source>
        <translation>не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>gpgv was not found, so the signature cannot be checked</source>
        <translation>gpgv не найден, поэтому проверить подпись нельзя</translation>
    </message>
    <message>
        <source>the signing key kept in the program is damaged</source>
        <translation>ключ подписи, хранящийся в программе, повреждён</translation>
    </message>
    <message>
        <source>gpgv did not run: %1</source>
        <translation>gpgv не запустился: %1</translation>
    </message>
    <message>
        <source>the signature does not match the sums file</source>
        <translation>подпись не соответствует файлу контрольных сумм</translation>
    </message>
    <message>
        <source>the sums file is not signed by the yt-dlp signing key</source>
        <translation>файл контрольных сумм не подписан ключом подписи yt-dlp</translation>
    </message>
    <message>
        <source>the signature could not be verified (gpgv exit code %1)</source>
        <translation>не удалось проверить подпись (код завершения gpgv: %1)</translation>
    </message>
    <message>
        <source>Compiling the release</source>
        <translation>Компиляция выпуска</translation>
    </message>
</context>
<context>
    <name>kestrow::DesktopNotice</name>
    <message>
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
</context>
<context>
    <name>kestrow::DoneNotifier</name>
    <message>
        <source>Notify when done</source>
        <extracomment>A check box: a desktop notification when the downloads end while the window is in the background.</extracomment>
        <translation>Уведомить по завершении</translation>
    </message>
</context>
<context>
    <name>kestrow::DownloaderApp</name>
    <message>
        <source>Select download folder</source>
        <translation>Выберите папку сохранения</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>Please enter a YouTube URL.</source>
        <translation>Введите ссылку на YouTube.</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>The playlist could not be analyzed: %1</source>
        <translation>Не удалось проанализировать плейлист: %1</translation>
    </message>
    <message>
        <source>Source audio: %1 kbps</source>
        <translation>Исходное аудио: %1 кбит/с</translation>
    </message>
    <message>
        <source>Source audio: unknown</source>
        <translation>Исходное аудио: неизвестно</translation>
    </message>
    <message>
        <source>Video formats: %1</source>
        <translation>Форматы видео: %1</translation>
    </message>
    <message>
        <source>Audio formats: %1</source>
        <translation>Форматы аудио: %1</translation>
    </message>
    <message>
        <source>Analyze failed: %1</source>
        <translation>Ошибка анализа: %1</translation>
    </message>
    <message>
        <source>Analyze failed</source>
        <translation>Ошибка анализа</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Please select a video format.</source>
        <translation>Выберите формат видео.</translation>
    </message>
    <message>
        <source>Paste &amp; Download</source>
        <translation>Вставить и скачать</translation>
    </message>
    <message>
        <source>Clipboard does not contain text.</source>
        <translation>В буфере обмена нет текста.</translation>
    </message>
    <message>
        <source>Clipboard is empty.</source>
        <translation>Буфер обмена пуст.</translation>
    </message>
    <message>
        <source>Video URL (Private URLs not supported)</source>
        <translation>Ссылка на видео (приватные ссылки не поддерживаются)</translation>
    </message>
    <message>
        <source>Video URL</source>
        <translation>Ссылка на видео</translation>
    </message>
    <message>
        <source>Saved path</source>
        <translation>Папка сохранения</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Download Type:</source>
        <translation>Тип скачивания:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Download Type</source>
        <translation>Тип скачивания</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Наилучшее</translation>
    </message>
    <message>
        <source>Max 1080p</source>
        <translation>Не выше 1080p</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Результат:</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>Audio output: the source&apos;s own audio stream, kept as it is.</extracomment>
        <translation>Исходный</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Битрейт:</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>Audio bitrate: chosen from the source&apos;s own.</extracomment>
        <translation>Авто</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 кбит/с</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Битрейт</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Already in the queue: %1</source>
        <translation>Уже в очереди: %1</translation>
    </message>
    <message>
        <source>Not queued: %1</source>
        <translation>Не добавлено в очередь: %1</translation>
    </message>
    <message>
        <source>Line %1 is not a link: %2</source>
        <translation>Строка %1 не является ссылкой: %2</translation>
    </message>
    <message>
        <source>Line %1 repeats a link given before: %2</source>
        <translation>Строка %1 повторяет уже указанную ссылку: %2</translation>
    </message>
    <message>
        <source>No link was found.</source>
        <translation>Ссылки не найдены.</translation>
    </message>
    <message>
        <source>Add links from a file</source>
        <translation>Добавить ссылки из файла</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Не удалось прочитать %1</translation>
    </message>
    <message>
        <source>From a file...</source>
        <translation>Из файла...</translation>
    </message>
    <message>
        <source>Add links from a file, one a line</source>
        <translation>Добавить ссылки из файла, по одной в строке</translation>
    </message>
</context>
<context>
    <name>kestrow::EngineUpdate</name>
    <message>
        <source>Update yt-dlp</source>
        <translation>Обновить yt-dlp</translation>
    </message>
    <message>
        <source>Checking for a newer yt-dlp...</source>
        <translation>Проверка наличия новой версии yt-dlp...</translation>
    </message>
</context>
<context>
    <name>kestrow::FailureBar</name>
    <message>
        <source>What went wrong</source>
        <translation>Что случилось</translation>
    </message>
    <message>
        <source>What helps</source>
        <translation>Что поможет</translation>
    </message>
    <message>
        <source>Choose a cookie file...</source>
        <translation>Выбрать файл cookie...</translation>
    </message>
    <message>
        <source>Go on without cookies</source>
        <translation>Продолжить без cookie</translation>
    </message>
    <message>
        <source>Update the engine</source>
        <translation>Обновить движок</translation>
    </message>
    <message>
        <source>Choose another format</source>
        <translation>Выбрать другой формат</translation>
    </message>
    <message>
        <source>Choose another folder</source>
        <translation>Выбрать другую папку</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Файлы cookie (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>Файл cookie</translation>
    </message>
    <message>
        <source>The cookie file was not put in place: %1</source>
        <translation>Файл cookie не установлен: %1</translation>
    </message>
    <message>
        <source>Cookie file in place: %1</source>
        <translation>Файл cookie установлен: %1</translation>
    </message>
</context>
<context>
    <name>kestrow::HistoryView</name>
    <message>
        <source>%1 (file missing)</source>
        <extracomment>A history entry whose saved file was deleted or moved since.</extracomment>
        <translation>%1 (файл отсутствует)</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The history&apos;s column: when the job ended.</extracomment>
        <translation>Когда</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Saved as</source>
        <extracomment>The history&apos;s column: what the job saved, &quot;Video 1080p&quot;.</extracomment>
        <translation>Сохранено как</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Итог</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Показать в &amp;папке</translation>
    </message>
    <message>
        <source>Download &amp;again</source>
        <translation>С&amp;качать снова</translation>
    </message>
    <message>
        <source>&amp;Copy link</source>
        <translation>&amp;Копировать ссылку</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>О&amp;чистить...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Не удалось открыть %1.</translation>
    </message>
    <message>
        <source>Queued again: %1</source>
        <translation>Снова в очереди: %1</translation>
    </message>
    <message>
        <source>Already in the queue: %1</source>
        <translation>Уже в очереди: %1</translation>
    </message>
    <message>
        <source>Could not queue %1 again.</source>
        <translation>Не удалось снова поставить %1 в очередь.</translation>
    </message>
    <message>
        <source>Clear the history</source>
        <translation>Очистить историю</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n entries from the history? The saved files stay where they are.</source>
        <translation>
            <numerusform>Удалить %n запись из истории? Сохранённые файлы останутся на месте.</numerusform>
            <numerusform>Удалить все %n записи из истории? Сохранённые файлы останутся на месте.</numerusform>
            <numerusform>Удалить все %n записей из истории? Сохранённые файлы останутся на месте.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::JobRunner</name>
    <message>
        <source>Cancelling...</source>
        <translation>Отмена...</translation>
    </message>
    <message>
        <source>Item %1 of %2</source>
        <translation>Элемент %1 из %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Ошибка скачивания: %1</translation>
    </message>
</context>
<context>
    <name>kestrow::LanguageChoice</name>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language list&apos;s first item: the language the system is set to.</extracomment>
        <translation>Системный</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>kestrow::PlaylistJobs</name>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message numerus="yes">
        <source>This will download %n items of &quot;%1&quot;. Go ahead?</source>
        <translation>
            <numerusform>Будет скачан %n элемент из «%1». Продолжить?</numerusform>
            <numerusform>Будут скачаны %n элемента из «%1». Продолжить?</numerusform>
            <numerusform>Будет скачано %n элементов из «%1». Продолжить?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::PlaylistPanel</name>
    <message>
        <source>Download scope</source>
        <translation>Что скачать</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Элементы:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Элементы</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, or numbers and ranges such as 1-10,15</source>
        <translation>«%1» или номера и диапазоны, например 1-10,15</translation>
    </message>
    <message>
        <source>Resolution for every item</source>
        <translation>Разрешение для всех элементов</translation>
    </message>
    <message>
        <source>%1p or lower</source>
        <translation>%1p или ниже</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Повторить неудачные</translation>
    </message>
    <message>
        <source>This video</source>
        <translation>Это видео</translation>
    </message>
    <message numerus="yes">
        <source>Whole playlist (%n items)</source>
        <translation>
            <numerusform>Весь плейлист (%n элемент)</numerusform>
            <numerusform>Весь плейлист (%n элемента)</numerusform>
            <numerusform>Весь плейлист (%n элементов)</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %1 (%n items)</source>
        <translation>
            <numerusform>Плейлист: %1 (%n элемент)</numerusform>
            <numerusform>Плейлист: %1 (%n элемента)</numerusform>
            <numerusform>Плейлист: %1 (%n элементов)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::QueueView</name>
    <message>
        <source>Could not open %1</source>
        <translation>Не удалось открыть %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Отменить все</translation>
    </message>
    <message>
        <source>At once:</source>
        <translation>Одновременно:</translation>
    </message>
    <message>
        <source>Jobs at once</source>
        <translation>Заданий одновременно</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Очередь</translation>
    </message>
</context>
<context>
    <name>kestrow::SubtitleChoice</name>
    <message>
        <source>None offered</source>
        <translation>Нет доступных</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>kestrow::SubtitleOption</name>
    <message>
        <source>Subtitles:</source>
        <translation>Субтитры:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Subtitles note</source>
        <translation>Примечание о субтитрах</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the names of a list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Subtitles offered: %1</source>
        <translation>Доступные субтитры: %1</translation>
    </message>
    <message>
        <source>No %1 subtitles in this video.</source>
        <translation>В этом видео нет субтитров (%1).</translation>
    </message>
    <message>
        <source>the source&apos;s own audio</source>
        <translation>исходное аудио</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>файлы %1</translation>
    </message>
    <message>
        <source>The subtitles are saved beside the file as .srt files: %1 cannot hold them.</source>
        <translation>Субтитры сохраняются рядом с файлом в формате .srt: в %1 их нельзя встроить.</translation>
    </message>
</context>
</TS>
