<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BundledBinaries</name>
    <message>
        <source>%1 not found.</source>
        <translation>No se encontró %1.</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>solo se pudieron escribir %1 de %2 bytes</translation>
    </message>
    <message>
        <source>Process crashed (exception 0x%1)</source>
        <translation>El proceso terminó de forma anómala (excepción 0x%1)</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>código de salida %1</translation>
    </message>
    <message>
        <source>timed out after %1 s</source>
        <translation>se agotó el tiempo de espera tras %1 s</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>se canceló la tarea</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>no se puede escribir en %1 (%2)</translation>
    </message>
    <message>
        <source>could not make a lock file in %1</source>
        <translation>no se pudo crear un archivo de bloqueo en %1</translation>
    </message>
    <message>
        <source>could not make %1 private</source>
        <translation>no se pudo hacer privado %1</translation>
    </message>
    <message>
        <source>another instance holds %1.lock</source>
        <translation>otra instancia tiene bloqueado %1.lock</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>no se pudo escribir %1</translation>
    </message>
</context>
<context>
    <name>CookieFile</name>
    <message>
        <source>is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>is not UTF-8 text (line %1)</source>
        <translation>no es texto UTF-8 (línea %1)</translation>
    </message>
    <message>
        <source>is not a cookie file in the Netscape format (its first line must be &quot;%1&quot;)</source>
        <translation>no es un archivo de cookies en formato Netscape (su primera línea debe ser &quot;%1&quot;)</translation>
    </message>
</context>
<context>
    <name>CookieSetup</name>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>no se puede crear la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>a job is writing the cookie file just now; try again in a moment</source>
        <translation>una tarea está escribiendo ahora el archivo de cookies; inténtelo de nuevo en un momento</translation>
    </message>
    <message>
        <source>there is a cookie file already: %1</source>
        <translation>ya existe un archivo de cookies: %1</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 no es un archivo</translation>
    </message>
    <message>
        <source>that is the cookie file itself</source>
        <translation>ese es el propio archivo de cookies</translation>
    </message>
    <message>
        <source>%1 is too large to be a cookie file</source>
        <translation>%1 es demasiado grande para ser un archivo de cookies</translation>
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
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>No guardado: %1</translation>
    </message>
    <message>
        <source>1 download finished</source>
        <translation>1 descarga terminada</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads finished</source>
        <translation>
            <numerusform>%n descarga terminada</numerusform>
            <numerusform>%n descargas terminadas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 download failed</source>
        <translation>1 descarga falló</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads failed</source>
        <translation>
            <numerusform>%n descarga falló</numerusform>
            <numerusform>%n descargas fallaron</numerusform>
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
            <numerusform>%n falló</numerusform>
            <numerusform>%n fallaron</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <source>cookies.txt not found:
%1</source>
        <translation>No se encontró cookies.txt:
%1</translation>
    </message>
    <message>
        <source>cookies.txt is not a file:
%1</source>
        <translation>cookies.txt no es un archivo:
%1</translation>
    </message>
    <message>
        <source>Cookie jar is not available.</source>
        <translation>El almacén de cookies no está disponible.</translation>
    </message>
    <message>
        <source>could not create the folder %1 (%2)</source>
        <translation>no se pudo crear la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>Could not save cookies.txt: %1</source>
        <translation>No se pudo guardar cookies.txt: %1</translation>
    </message>
    <message>
        <source>No %1 is installed yet: getting the current release.</source>
        <translation>%1 aún no está instalado: se está obteniendo la versión actual.</translation>
    </message>
    <message>
        <source>%1 is not installed, and the current release could not be installed: %2. Connect to the internet and start the job again.</source>
        <translation>%1 no está instalado y no se pudo instalar la versión actual: %2. Conéctese a Internet y vuelva a iniciar la tarea.</translation>
    </message>
    <message>
        <source>%1 %2 was installed but cannot be found.</source>
        <translation>%1 %2 se instaló, pero no se encuentra.</translation>
    </message>
    <message>
        <source>%1 %2 installed; this job runs it: %3</source>
        <translation>%1 %2 instalado; esta tarea lo usa: %3</translation>
    </message>
    <message>
        <source>The updated %1 %2 did not start (%3); it is set aside, and the job runs again with the carried %1.</source>
        <translation>El %1 %2 actualizado no se inició (%3); se deja de lado y la tarea vuelve a ejecutarse con el %1 incluido.</translation>
    </message>
    <message>
        <source>cookies.txt was left as it was, as the job was cancelled.</source>
        <translation>cookies.txt se dejó como estaba, porque se canceló la tarea.</translation>
    </message>
    <message>
        <source>Analyzing URL: %1</source>
        <translation>Analizando la URL: %1</translation>
    </message>
    <message>
        <source>Platform: %1</source>
        <translation>Plataforma: %1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Título: %1</translation>
    </message>
    <message>
        <source>Duration: %1:%2</source>
        <translation>Duración: %1:%2</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %n items</source>
        <translation>
            <numerusform>Lista de reproducción: %n elemento</numerusform>
            <numerusform>Lista de reproducción: %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing the playlist: %1</source>
        <translation>Analizando la lista de reproducción: %1</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %1, %n items</source>
        <translation>
            <numerusform>Lista de reproducción: %1, %n elemento</numerusform>
            <numerusform>Lista de reproducción: %1, %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not create the folder: %1 (%2)</source>
        <translation>No se pudo crear la carpeta: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 returned exit code %2</source>
        <translation>%1 devolvió el código de salida %2</translation>
    </message>
    <message>
        <source>%1 was taken: saved as %2</source>
        <translation>%1 ya existía: se guardó como %2</translation>
    </message>
    <message>
        <source>The playlist has no items.</source>
        <translation>La lista de reproducción no tiene elementos.</translation>
    </message>
    <message>
        <source>Item %1 of %2: %3</source>
        <translation>Elemento %1 de %2: %3</translation>
    </message>
    <message>
        <source>Item %1 is already saved in this folder: skipped.</source>
        <translation>El elemento %1 ya está guardado en esta carpeta: se omite.</translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n items into %1</source>
        <translation>
            <numerusform>Descargando %n elemento en %1</numerusform>
            <numerusform>Descargando %n elementos en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No video format selected.</source>
        <translation>No se ha seleccionado ningún formato de vídeo.</translation>
    </message>
    <message>
        <source>Unsupported audio format: %1</source>
        <translation>Formato de audio no compatible: %1</translation>
    </message>
    <message>
        <source>Converting audio with FFmpeg...</source>
        <translation>Convirtiendo el audio con FFmpeg...</translation>
    </message>
    <message>
        <source>Merging video and audio with FFmpeg...</source>
        <translation>Combinando vídeo y audio con FFmpeg...</translation>
    </message>
    <message>
        <source>%1 reported success, but the file it made could not be found.</source>
        <translation>%1 indicó que terminó correctamente, pero no se encuentra el archivo que creó.</translation>
    </message>
    <message>
        <source>Download completed: %1</source>
        <translation>Descarga completada: %1</translation>
    </message>
    <message>
        <source>The record of the items saved in this folder could not be read (%1): every item is fetched.</source>
        <translation>No se pudo leer el registro de los elementos guardados en esta carpeta (%1): se descargan todos los elementos.</translation>
    </message>
    <message>
        <source>Item %1 is saved but could not be recorded as saved (%2): the next run of the list fetches it again.</source>
        <translation>El elemento %1 está guardado, pero no se pudo registrar como guardado (%2): la próxima vez que se procese la lista se descargará de nuevo.</translation>
    </message>
    <message>
        <source>%1 was taken: saved as %2, with the files that go with it under the same name</source>
        <translation>%1 ya existía: se guardó como %2, con los archivos que lo acompañan bajo el mismo nombre</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1 not found.</source>
        <translation>No se encontró %1.</translation>
    </message>
    <message>
        <source>Could not create a private temporary folder: %1</source>
        <translation>No se pudo crear una carpeta temporal privada: %1</translation>
    </message>
    <message>
        <source>cookies.txt %1:
%2</source>
        <translation>cookies.txt %1:
%2</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>could not be copied for %1 (%2, in %3)</source>
        <translation>no se pudo copiar para %1 (%2, en %3)</translation>
    </message>
    <message>
        <source>the engine left no complete cookie jar</source>
        <translation>el motor no dejó un almacén de cookies completo</translation>
    </message>
    <message>
        <source>No free name for %1 in %2</source>
        <translation>No hay ningún nombre libre para %1 en %2</translation>
    </message>
    <message>
        <source>Could not save %1 (%2)</source>
        <translation>No se pudo guardar %1 (%2)</translation>
    </message>
    <message>
        <source>The download folder was deleted or moved: %1</source>
        <translation>La carpeta de descarga se eliminó o se movió: %1</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>No se pudo iniciar %1: %2</translation>
    </message>
    <message>
        <source>%1 ended unexpectedly: %2</source>
        <translation>%1 terminó de forma inesperada: %2</translation>
    </message>
    <message>
        <source>%1 returned exit code %2</source>
        <translation>%1 devolvió el código de salida %2</translation>
    </message>
    <message>
        <source>%1 gave no description of the link</source>
        <translation>%1 no devolvió ninguna descripción del enlace</translation>
    </message>
    <message>
        <source>Could not create a private folder in %1: %2</source>
        <translation>No se pudo crear una carpeta privada en %1: %2</translation>
    </message>
    <message>
        <source>Could not copy the list&apos;s record of saved items for %1 (%2, in %3)</source>
        <translation>No se pudo copiar el registro de elementos guardados de la lista para %1 (%2, en %3)</translation>
    </message>
</context>
<context>
    <name>EngineFailure</name>
    <message>
        <source>YouTube wants proof that you are a person before it hands out this video. A cookie file exported from a browser where you are signed in to YouTube usually helps; or try again later.</source>
        <translation>YouTube pide comprobar que es una persona antes de ofrecer este vídeo. Suele servir un archivo de cookies exportado de un navegador en el que haya iniciado sesión en YouTube; si no, inténtelo más tarde.</translation>
    </message>
    <message>
        <source>Your saved sign-in has expired. Export a fresh cookie file from your browser (from a private window, then close that window).</source>
        <translation>Su sesión guardada ha caducado. Exporte un archivo de cookies nuevo desde el navegador (desde una ventana privada, que después debe cerrar).</translation>
    </message>
    <message>
        <source>This video is age-restricted and needs a signed-in account: choose a cookie file of an adult account.</source>
        <translation>Este vídeo tiene restricción de edad y requiere iniciar sesión: elija un archivo de cookies de la cuenta de un adulto.</translation>
    </message>
    <message>
        <source>Only paying members of this channel can watch this: choose a cookie file of a member account.</source>
        <translation>Solo los miembros de pago de este canal pueden ver este contenido: elija un archivo de cookies de una cuenta que sea miembro.</translation>
    </message>
    <message>
        <source>This video is private or no longer exists. Check the link; a cookie file helps only if you were given access to it.</source>
        <translation>Este vídeo es privado o ya no existe. Compruebe el enlace; un archivo de cookies solo sirve si se le ha dado acceso al vídeo.</translation>
    </message>
    <message>
        <source>The uploader does not allow this video in your country.</source>
        <translation>Quien subió este vídeo no permite verlo en su país.</translation>
    </message>
    <message>
        <source>This stream has not started yet. Try again when it starts.</source>
        <translation>Esta emisión aún no ha empezado. Inténtelo de nuevo cuando empiece.</translation>
    </message>
    <message>
        <source>The site refused the download (HTTP 403). Updating the engine often helps; if not, a fresh cookie file may.</source>
        <translation>El sitio rechazó la descarga (HTTP 403). Actualizar el motor suele solucionarlo; si no, puede servir un archivo de cookies nuevo.</translation>
    </message>
    <message>
        <source>The site asked us to slow down (HTTP 429). Wait a while, then try again.</source>
        <translation>El sitio pidió que se redujera el ritmo de las peticiones (HTTP 429). Espere un rato y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The site has nothing at this link (HTTP 404). Check the link.</source>
        <translation>El sitio no tiene nada en este enlace (HTTP 404). Compruebe el enlace.</translation>
    </message>
    <message>
        <source>A helper the engine needs for YouTube failed, so formats are missing. Updating the engine usually helps.</source>
        <translation>Falló un componente auxiliar que el motor necesita para YouTube, por lo que faltan formatos. Actualizar el motor suele solucionarlo.</translation>
    </message>
    <message>
        <source>This video has no version that matches your choice. Choose another resolution or format.</source>
        <translation>Este vídeo no tiene ninguna versión que coincida con su elección. Elija otra resolución u otro formato.</translation>
    </message>
    <message>
        <source>The download engine does not know this link. Check the link; if it is right, the engine may be out of date for this site.</source>
        <translation>El motor de descarga no reconoce este enlace. Compruebe el enlace; si es correcto, puede que el motor esté desactualizado para este sitio.</translation>
    </message>
    <message>
        <source>The download engine failed on this link and may be out of date for this site: %1</source>
        <translation>El motor de descarga falló con este enlace y puede que esté desactualizado para este sitio: %1</translation>
    </message>
    <message>
        <source>The disk is full. Free some space, or choose another folder.</source>
        <translation>El disco está lleno. Libere espacio o elija otra carpeta.</translation>
    </message>
    <message>
        <source>The disk holding the download folder is full: %1. Free some space, or choose another folder.</source>
        <translation>El disco de la carpeta de descarga está lleno: %1. Libere espacio o elija otra carpeta.</translation>
    </message>
    <message>
        <source>The download folder cannot be written to. Choose another folder.</source>
        <translation>No se puede escribir en la carpeta de descarga. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>The download folder cannot be written to: %1. Choose another folder.</source>
        <translation>No se puede escribir en la carpeta de descarga: %1. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of FFmpeg, which converts and merges, is missing. %1</source>
        <translation>Falta la copia de FFmpeg propia del programa, que convierte y combina los archivos. %1</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of Deno, which the engine needs for YouTube, is missing. %1</source>
        <translation>Falta la copia de Deno propia del programa, que el motor necesita para YouTube. %1</translation>
    </message>
    <message>
        <source>Could not reach the site. Check your internet connection.</source>
        <translation>No se pudo acceder al sitio. Compruebe la conexión a Internet.</translation>
    </message>
    <message>
        <source>There is no cookie file yet. It belongs here: %1
Choose one exported from your browser, or go on without cookies.</source>
        <translation>Todavía no hay ningún archivo de cookies. Su ubicación es: %1
Elija uno exportado desde el navegador o continúe sin cookies.</translation>
    </message>
    <message>
        <source>Your saved sign-in has expired, so the site sees this job as signed out. Export a fresh cookie file from your browser if the job fails.</source>
        <translation>Su sesión guardada ha caducado, así que el sitio trata esta tarea como si no hubiera iniciado sesión. Si la tarea falla, exporte un archivo de cookies nuevo desde el navegador.</translation>
    </message>
    <message>
        <source>A helper the engine needs for YouTube failed, so some formats may be missing. Updating the engine usually helps.</source>
        <translation>Falló un componente auxiliar que el motor necesita para YouTube, por lo que pueden faltar algunos formatos. Actualizar el motor suele solucionarlo.</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of Deno is missing, so some YouTube formats may be missing. %1</source>
        <translation>Falta la copia de Deno propia del programa, por lo que pueden faltar algunos formatos de YouTube. %1</translation>
    </message>
    <message>
        <source>Reinstall the program to get it back.</source>
        <translation>Reinstale el programa para recuperarla.</translation>
    </message>
    <message>
        <source>Run ./scripts/run in the program&apos;s folder to get it back.</source>
        <translation>Ejecute ./scripts/run en la carpeta del programa para recuperarla.</translation>
    </message>
    <message>
        <source>The download folder&apos;s path is too long for this system to save a file in it: %1. Choose a folder with a shorter path.</source>
        <translation>La ruta de la carpeta de descargas es demasiado larga para que este sistema guarde un archivo en ella: %1. Elija una carpeta con una ruta más corta.</translation>
    </message>
</context>
<context>
    <name>FormatChoice</name>
    <message>
        <source>video+audio</source>
        <translation>vídeo+audio</translation>
    </message>
    <message>
        <source>video only</source>
        <translation>solo vídeo</translation>
    </message>
    <message>
        <source>ETA %1</source>
        <extracomment>The time a download still needs: &quot;ETA 3m 5s&quot;.</extracomment>
        <translation>Quedan %1</translation>
    </message>
</context>
<context>
    <name>Playlist</name>
    <message>
        <source>all</source>
        <extracomment>Typed in the items field for every item of a playlist: one word, no spaces.</extracomment>
        <translation>todos</translation>
    </message>
    <message>
        <source>The playlist has no items.</source>
        <translation>La lista de reproducción no tiene elementos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an item number or a range such as 1-10. Write &quot;all&quot;, or numbers and ranges such as 1-10,15.</source>
        <extracomment>&quot;all&quot; is the word the items field takes for every item, as translated there.</extracomment>
        <translation>&quot;%1&quot; no es un número de elemento ni un intervalo como 1-10. Escriba &quot;todos&quot; o números e intervalos como 1-10,15.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range: items are counted from 1, the smaller number first.</source>
        <translation>&quot;%1&quot; no es un intervalo válido: los elementos se cuentan desde 1, con el número menor primero.</translation>
    </message>
    <message numerus="yes">
        <source>The playlist has %n items; there is no item %1.</source>
        <translation>
            <numerusform>La lista de reproducción tiene %n elemento; no existe el elemento %1.</numerusform>
            <numerusform>La lista de reproducción tiene %n elementos; no existe el elemento %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 of %n items.</source>
        <translation>
            <numerusform>Elementos guardados: %1 de %n.</numerusform>
            <numerusform>Elementos guardados: %1 de %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n already saved in this folder, skipped.</source>
        <translation>
            <numerusform> %n ya estaba guardado en esta carpeta y se omitió.</numerusform>
            <numerusform> %n ya estaban guardados en esta carpeta y se omitieron.</numerusform>
        </translation>
    </message>
    <message>
        <source> Failed: %1.</source>
        <translation> Fallidos: %1.</translation>
    </message>
    <message>
        <source>Item %1 &quot;%2&quot; failed: %3</source>
        <translation>Falló el elemento %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>the engine gave no reason</source>
        <translation>el motor no indicó el motivo</translation>
    </message>
    <message>
        <source>the engine did not get to it</source>
        <translation>el motor no llegó a procesarlo</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 es un enlace simbólico</translation>
    </message>
    <message>
        <source>the engine named no id for it</source>
        <translation>el motor no le dio ningún identificador</translation>
    </message>
    <message>
        <source>another instance holds %1.lock</source>
        <translation>otra instancia tiene bloqueado %1.lock</translation>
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
        <translation>Audio (original)</translation>
    </message>
    <message>
        <source>%1 %2 kbps</source>
        <extracomment>What a queued job saves: &quot;MP3 192 kbps&quot;.</extracomment>
        <translation>%1 %2 kbps</translation>
    </message>
    <message>
        <source>Video %1p</source>
        <extracomment>What a queued job saves: &quot;Video 1080p&quot;.</extracomment>
        <translation>Vídeo %1p</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message numerus="yes">
        <source>Playlist, %n items</source>
        <translation>
            <numerusform>Lista de reproducción, %n elemento</numerusform>
            <numerusform>Lista de reproducción, %n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>A job&apos;s end, with the sentence that says why.</extracomment>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>How a screen reader reads a row: its title, what it saves, its state.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>es demasiado grande</translation>
    </message>
    <message>
        <source>it holds no list of entries</source>
        <translation>no contiene ninguna lista de entradas</translation>
    </message>
    <message>
        <source>%1 could not be read (%2) nor moved aside</source>
        <translation>%1 no se pudo leer (%2) ni apartar</translation>
    </message>
    <message>
        <source>The queue is not kept after the program ends: %1</source>
        <translation>La cola no se conserva al cerrar el programa: %1</translation>
    </message>
    <message>
        <source>Another Kestrow keeps the queue: the jobs queued in this window are not kept after it closes.</source>
        <translation>Otro Kestrow lleva la cola: las tareas añadidas en esta ventana no se conservan al cerrarla.</translation>
    </message>
    <message>
        <source>The queue file %1 could not be read (%2); it is left as it is, and this queue is not kept after the program ends.</source>
        <translation>No se pudo leer el archivo de la cola %1 (%2); se deja como está, y esta cola no se conserva al cerrar el programa.</translation>
    </message>
    <message>
        <source>The queue file could not be read (%1): it was moved aside as %2, and the queue starts empty.</source>
        <translation>No se pudo leer el archivo de la cola (%1): se apartó como %2 y la cola empieza vacía.</translation>
    </message>
    <message numerus="yes">
        <source>Unfinished jobs of the queue started anew after the program ended: %n</source>
        <translation>
            <numerusform>Tareas sin terminar de la cola iniciadas de nuevo tras el cierre del programa: %n</numerusform>
            <numerusform>Tareas sin terminar de la cola iniciadas de nuevo tras el cierre del programa: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The queue could not be saved: %1</source>
        <translation>No se pudo guardar la cola: %1</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2); it is left as it is, and this window&apos;s history is not kept after it closes.</source>
        <translation>No se pudo leer el archivo del historial %1 (%2); se deja como está, y el historial de esta ventana no se conserva al cerrarla.</translation>
    </message>
    <message>
        <source>The history file could not be read (%1): it was moved aside as %2, and the history starts empty.</source>
        <translation>No se pudo leer el archivo del historial (%1): se apartó como %2 y el historial empieza vacío.</translation>
    </message>
    <message>
        <source>file missing</source>
        <extracomment>A history entry whose saved file was deleted or moved since.</extracomment>
        <translation>falta el archivo</translation>
    </message>
    <message>
        <source>The history file could not be read (%1): it was moved aside as %2.</source>
        <translation>No se pudo leer el archivo del historial (%1): se apartó como %2.</translation>
    </message>
    <message>
        <source>The history could not be saved: %1</source>
        <translation>No se pudo guardar el historial: %1</translation>
    </message>
    <message>
        <source>The queue file could not be read (%1): it was moved aside as %2.</source>
        <translation>No se pudo leer el archivo de la cola (%1): se apartó como %2.</translation>
    </message>
    <message>
        <source>No video format was found for this link.</source>
        <translation>No se encontró ningún formato de vídeo para este enlace.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not create the settings folder: %1</source>
        <translation>No se pudo crear la carpeta de configuración: %1</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1 (automáticos)</translation>
    </message>
    <message>
        <source>Subtitles: %1, embedded in the file.</source>
        <translation>Subtítulos: %1, incrustados en el archivo.</translation>
    </message>
    <message>
        <source>Subtitles: %1, saved beside the file as .srt: this audio format cannot hold them.</source>
        <translation>Subtítulos: %1, guardados junto al archivo como .srt: este formato de audio no puede contenerlos.</translation>
    </message>
    <message>
        <source>No %1 subtitles in this video; it is saved without them.</source>
        <translation>Este vídeo no tiene subtítulos en %1; se guarda sin ellos.</translation>
    </message>
    <message>
        <source>Subtitles embedded: %1, from %2, in %3</source>
        <translation>Subtítulos incrustados: %1, de %2, en %3</translation>
    </message>
    <message>
        <source>The %1 subtitles were fetched but not kept.</source>
        <translation>Los subtítulos en %1 se descargaron, pero no se conservaron.</translation>
    </message>
    <message>
        <source>Subtitles saved: %1</source>
        <translation>Subtítulos guardados: %1</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Using the yt-dlp placed at %1; an updated yt-dlp is never used in its place.</source>
        <translation>Se usa el yt-dlp situado en %1; nunca se sustituye por un yt-dlp actualizado.</translation>
    </message>
    <message>
        <source>Using the updated yt-dlp %1: newer than the carried %2.</source>
        <translation>Se usa el yt-dlp actualizado %1: es más reciente que el incluido, %2.</translation>
    </message>
    <message>
        <source>Using the updated yt-dlp %1: the program carries no yt-dlp of its own.</source>
        <translation>Se usa el yt-dlp actualizado %1: el programa no incluye un yt-dlp propio.</translation>
    </message>
    <message>
        <source>Using the yt-dlp found on PATH, %1: the program&apos;s own yt-dlp was not found.</source>
        <translation>Se usa el yt-dlp encontrado en PATH, %1: no se encontró el yt-dlp propio del programa.</translation>
    </message>
    <message>
        <source>Using the carried yt-dlp %1: the updated %2 is not newer.</source>
        <translation>Se usa el yt-dlp incluido %1: el actualizado, %2, no es más reciente.</translation>
    </message>
    <message>
        <source>Using the carried yt-dlp %1.</source>
        <translation>Se usa el yt-dlp incluido %1.</translation>
    </message>
    <message>
        <source>could not create %1</source>
        <translation>no se pudo crear %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of its own (a link?): remove it, and an update makes it anew</source>
        <translation>%1 no es una carpeta propiamente dicha (¿un enlace?): elimínela y la próxima actualización la creará de nuevo</translation>
    </message>
    <message>
        <source>another Kestrow is updating yt-dlp</source>
        <translation>otra instancia de Kestrow está actualizando yt-dlp</translation>
    </message>
    <message>
        <source>could not create a folder in %1</source>
        <translation>no se pudo crear una carpeta en %1</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>no se pudo reemplazar %1</translation>
    </message>
    <message>
        <source>could not move the new yt-dlp to %1</source>
        <translation>no se pudo mover el nuevo yt-dlp a %1</translation>
    </message>
    <message>
        <source>could not read %1</source>
        <translation>no se pudo leer %1</translation>
    </message>
    <message>
        <source>the signed sums name no single %1</source>
        <translation>las sumas de comprobación firmadas no incluyen una única entrada para %1</translation>
    </message>
    <message>
        <source>the SHA-256 of %1 does not match the signed sums</source>
        <translation>el SHA-256 de %1 no coincide con las sumas de comprobación firmadas</translation>
    </message>
    <message>
        <source>yt-dlp is up to date (%1).</source>
        <translation>yt-dlp está actualizado (%1).</translation>
    </message>
    <message>
        <source>yt-dlp updated to %1.</source>
        <translation>yt-dlp se actualizó a %1.</translation>
    </message>
    <message>
        <source>yt-dlp update failed: %1</source>
        <translation>Error al actualizar yt-dlp: %1</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 ocupa más de %2 bytes</translation>
    </message>
    <message>
        <source>a web page came in place of %1</source>
        <translation>se recibió una página web en lugar de %1</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>no se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>could not fetch %1: %2</source>
        <translation>no se pudo descargar %1: %2</translation>
    </message>
    <message>
        <source>%1 came incomplete (%2 of %3 bytes)</source>
        <translation>%1 llegó incompleto (%2 de %3 bytes)</translation>
    </message>
    <message>
        <source>the release page named no latest release</source>
        <translation>la página de versiones no indicó ninguna versión más reciente</translation>
    </message>
    <message>
        <source>the latest release has no version tag: %1</source>
        <translation>la versión más reciente no tiene etiqueta de versión: %1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 falló: %2</translation>
    </message>
    <message>
        <source>Asking python3 for its version</source>
        <translation>La consulta de la versión de python3</translation>
    </message>
    <message>
        <source>yt-dlp %1 does not support this system; its release notes stop it at %2</source>
        <translation>yt-dlp %1 no es compatible con este sistema; según las notas de versión, la última compatible es %2</translation>
    </message>
    <message>
        <source>python3 was not found, which runs yt-dlp</source>
        <translation>no se encontró python3, necesario para ejecutar yt-dlp</translation>
    </message>
    <message>
        <source>the release holds no yt_dlp module</source>
        <translation>la versión no contiene el módulo yt_dlp</translation>
    </message>
    <message>
        <source>the release holds no %1</source>
        <translation>la versión no contiene %1</translation>
    </message>
    <message>
        <source>Unpacking failed: %1</source>
        <translation>Error al descomprimir: %1</translation>
    </message>
    <message>
        <source>could not write %1</source>
        <translation>no se pudo escribir %1</translation>
    </message>
    <message>
        <source>its YouTube solver needs %1, which the program&apos;s Deno cache does not hold</source>
        <translation>su solucionador para YouTube necesita %1, que no está en la caché de Deno del programa</translation>
    </message>
    <message>
        <source>The new yt-dlp&apos;s test run</source>
        <translation>La ejecución de prueba del nuevo yt-dlp</translation>
    </message>
    <message>
        <source>the new yt-dlp names itself %1, not %2</source>
        <translation>el nuevo yt-dlp se identifica como %1, no como %2</translation>
    </message>
    <message>
        <source>Asking yt-dlp for its version</source>
        <translation>La consulta de la versión de yt-dlp</translation>
    </message>
    <message>
        <source>yt-dlp publishes no build for this system</source>
        <translation>yt-dlp no publica ninguna compilación para este sistema</translation>
    </message>
    <message>
        <source>the program holds no signing key</source>
        <translation>el programa no contiene ninguna clave de firma</translation>
    </message>
    <message>
        <source>Checking for a newer yt-dlp...</source>
        <translation>Buscando una versión más reciente de yt-dlp...</translation>
    </message>
    <message>
        <source>yt-dlp %1 did not start here before; it is not installed again</source>
        <translation>yt-dlp %1 ya falló al iniciarse aquí; no se vuelve a instalar</translation>
    </message>
    <message>
        <source>Downloading yt-dlp %1...</source>
        <translation>Descargando yt-dlp %1...</translation>
    </message>
    <message>
        <source>link in the archive: %1</source>
        <translation>enlace dentro del archivo comprimido: %1</translation>
    </message>
    <message>
        <source>unsafe member in the archive: %1</source>
        <translation>entrada no segura en el archivo comprimido: %1</translation>
    </message>
    <message>
        <source>the archive cannot be read</source>
        <translation>no se puede leer el archivo comprimido</translation>
    </message>
    <message>
        <source>the archive is empty or damaged</source>
        <translation>el archivo comprimido está vacío o dañado</translation>
    </message>
    <message>
        <source>two members named %1 in the archive</source>
        <translation>hay dos entradas llamadas %1 en el archivo comprimido</translation>
    </message>
    <message>
        <source>could not create a folder for %1 (%2)</source>
        <translation>no se pudo crear una carpeta para %1 (%2)</translation>
    </message>
    <message>
        <source>unsafe or damaged member in the archive: %1</source>
        <translation>entrada no segura o dañada en el archivo comprimido: %1</translation>
    </message>
    <message>
        <source>could not read %1: %2</source>
        <translation>no se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>gpgv was not found, so the signature cannot be checked</source>
        <translation>no se encontró gpgv, así que no se puede comprobar la firma</translation>
    </message>
    <message>
        <source>the signing key kept in the program is damaged</source>
        <translation>la clave de firma que contiene el programa está dañada</translation>
    </message>
    <message>
        <source>gpgv did not run: %1</source>
        <translation>gpgv no se ejecutó: %1</translation>
    </message>
    <message>
        <source>the signature does not match the sums file</source>
        <translation>la firma no coincide con el archivo de sumas de comprobación</translation>
    </message>
    <message>
        <source>the sums file is not signed by the yt-dlp signing key</source>
        <translation>el archivo de sumas de comprobación no está firmado con la clave de firma de yt-dlp</translation>
    </message>
    <message>
        <source>the signature could not be verified (gpgv exit code %1)</source>
        <translation>no se pudo verificar la firma (código de salida de gpgv: %1)</translation>
    </message>
    <message>
        <source>Compiling the release</source>
        <translation>La compilación de la versión</translation>
    </message>
</context>
<context>
    <name>kestrow::DesktopNotice</name>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
</context>
<context>
    <name>kestrow::DoneNotifier</name>
    <message>
        <source>Notify when done</source>
        <extracomment>A check box: a desktop notification when the downloads end while the window is in the background.</extracomment>
        <translation>Avisar al terminar</translation>
    </message>
</context>
<context>
    <name>kestrow::DownloaderApp</name>
    <message>
        <source>Select download folder</source>
        <translation>Seleccionar la carpeta de descarga</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Please enter a YouTube URL.</source>
        <translation>Introduzca una URL de YouTube.</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>The playlist could not be analyzed: %1</source>
        <translation>No se pudo analizar la lista de reproducción: %1</translation>
    </message>
    <message>
        <source>Source audio: %1 kbps</source>
        <translation>Audio de origen: %1 kbps</translation>
    </message>
    <message>
        <source>Source audio: unknown</source>
        <translation>Audio de origen: desconocido</translation>
    </message>
    <message>
        <source>Video formats: %1</source>
        <translation>Formatos de vídeo: %1</translation>
    </message>
    <message>
        <source>Audio formats: %1</source>
        <translation>Formatos de audio: %1</translation>
    </message>
    <message>
        <source>Analyze failed: %1</source>
        <translation>Error al analizar: %1</translation>
    </message>
    <message>
        <source>Analyze failed</source>
        <translation>Error al analizar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Please select a video format.</source>
        <translation>Seleccione un formato de vídeo.</translation>
    </message>
    <message>
        <source>Paste &amp; Download</source>
        <translation>Pegar y descargar</translation>
    </message>
    <message>
        <source>Clipboard does not contain text.</source>
        <translation>El portapapeles no contiene texto.</translation>
    </message>
    <message>
        <source>Clipboard is empty.</source>
        <translation>El portapapeles está vacío.</translation>
    </message>
    <message>
        <source>Video URL (Private URLs not supported)</source>
        <translation>URL del vídeo (no se admiten URL privadas)</translation>
    </message>
    <message>
        <source>Video URL</source>
        <translation>URL del vídeo</translation>
    </message>
    <message>
        <source>Saved path</source>
        <translation>Carpeta de descarga</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Download Type:</source>
        <translation>Tipo de descarga:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Download Type</source>
        <translation>Tipo de descarga</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Máxima calidad</translation>
    </message>
    <message>
        <source>Max 1080p</source>
        <translation>Máx. 1080p</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>Audio output: the source&apos;s own audio stream, kept as it is.</extracomment>
        <translation>Original</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Tasa de bits:</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>Audio bitrate: chosen from the source&apos;s own.</extracomment>
        <translation>Automática</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Already in the queue: %1</source>
        <translation>Ya está en la cola: %1</translation>
    </message>
    <message>
        <source>Not queued: %1</source>
        <translation>No añadido a la cola: %1</translation>
    </message>
    <message>
        <source>Line %1 is not a link: %2</source>
        <translation>La línea %1 no es un enlace: %2</translation>
    </message>
    <message>
        <source>Line %1 repeats a link given before: %2</source>
        <translation>La línea %1 repite un enlace anterior: %2</translation>
    </message>
    <message>
        <source>No link was found.</source>
        <translation>No se encontró ningún enlace.</translation>
    </message>
    <message>
        <source>Add links from a file</source>
        <translation>Añadir enlaces desde un archivo</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>No se pudo leer %1</translation>
    </message>
    <message>
        <source>From a file...</source>
        <translation>Desde archivo...</translation>
    </message>
    <message>
        <source>Add links from a file, one a line</source>
        <translation>Añadir enlaces desde un archivo, uno por línea</translation>
    </message>
</context>
<context>
    <name>kestrow::EngineUpdate</name>
    <message>
        <source>Update yt-dlp</source>
        <translation>Actualizar yt-dlp</translation>
    </message>
    <message>
        <source>Checking for a newer yt-dlp...</source>
        <translation>Buscando una versión más reciente de yt-dlp...</translation>
    </message>
</context>
<context>
    <name>kestrow::FailureBar</name>
    <message>
        <source>What went wrong</source>
        <translation>Qué ha fallado</translation>
    </message>
    <message>
        <source>What helps</source>
        <translation>Cómo solucionarlo</translation>
    </message>
    <message>
        <source>Choose a cookie file...</source>
        <translation>Elegir archivo de cookies...</translation>
    </message>
    <message>
        <source>Go on without cookies</source>
        <translation>Continuar sin cookies</translation>
    </message>
    <message>
        <source>Update the engine</source>
        <translation>Actualizar el motor</translation>
    </message>
    <message>
        <source>Choose another format</source>
        <translation>Elegir otro formato</translation>
    </message>
    <message>
        <source>Choose another folder</source>
        <translation>Elegir otra carpeta</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Archivos de cookies (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>Archivo de cookies</translation>
    </message>
    <message>
        <source>The cookie file was not put in place: %1</source>
        <translation>No se pudo preparar el archivo de cookies: %1</translation>
    </message>
    <message>
        <source>Cookie file in place: %1</source>
        <translation>Archivo de cookies listo: %1</translation>
    </message>
</context>
<context>
    <name>kestrow::HistoryView</name>
    <message>
        <source>%1 (file missing)</source>
        <extracomment>A history entry whose saved file was deleted or moved since.</extracomment>
        <translation>%1 (falta el archivo)</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The history&apos;s column: when the job ended.</extracomment>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Saved as</source>
        <extracomment>The history&apos;s column: what the job saved, &quot;Video 1080p&quot;.</extracomment>
        <translation>Guardado como</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Mostrar en la &amp;carpeta</translation>
    </message>
    <message>
        <source>Download &amp;again</source>
        <translation>&amp;Descargar de nuevo</translation>
    </message>
    <message>
        <source>&amp;Copy link</source>
        <translation>&amp;Copiar enlace</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Vaciar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <source>Queued again: %1</source>
        <translation>Añadido de nuevo a la cola: %1</translation>
    </message>
    <message>
        <source>Already in the queue: %1</source>
        <translation>Ya está en la cola: %1</translation>
    </message>
    <message>
        <source>Could not queue %1 again.</source>
        <translation>No se pudo añadir %1 de nuevo a la cola.</translation>
    </message>
    <message>
        <source>Clear the history</source>
        <translation>Vaciar el historial</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n entries from the history? The saved files stay where they are.</source>
        <translation>
            <numerusform>¿Quitar %n entrada del historial? Los archivos guardados se quedan donde están.</numerusform>
            <numerusform>¿Quitar las %n entradas del historial? Los archivos guardados se quedan donde están.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::JobRunner</name>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Item %1 of %2</source>
        <translation>Elemento %1 de %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Error en la descarga: %1</translation>
    </message>
</context>
<context>
    <name>kestrow::LanguageChoice</name>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language list&apos;s first item: the language the system is set to.</extracomment>
        <translation>Del sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>kestrow::PlaylistJobs</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message numerus="yes">
        <source>This will download %n items of &quot;%1&quot;. Go ahead?</source>
        <translation>
            <numerusform>Se descargará %n elemento de &quot;%1&quot;. ¿Continuar?</numerusform>
            <numerusform>Se descargarán %n elementos de &quot;%1&quot;. ¿Continuar?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::PlaylistPanel</name>
    <message>
        <source>Download scope</source>
        <translation>Qué descargar</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Elementos:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, or numbers and ranges such as 1-10,15</source>
        <translation>&quot;%1&quot; o números e intervalos como 1-10,15</translation>
    </message>
    <message>
        <source>Resolution for every item</source>
        <translation>Resolución para todos los elementos</translation>
    </message>
    <message>
        <source>%1p or lower</source>
        <translation>%1p o inferior</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Reintentar fallidos</translation>
    </message>
    <message>
        <source>This video</source>
        <translation>Este vídeo</translation>
    </message>
    <message numerus="yes">
        <source>Whole playlist (%n items)</source>
        <translation>
            <numerusform>Toda la lista (%n elemento)</numerusform>
            <numerusform>Toda la lista (%n elementos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %1 (%n items)</source>
        <translation>
            <numerusform>Lista de reproducción: %1 (%n elemento)</numerusform>
            <numerusform>Lista de reproducción: %1 (%n elementos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::QueueView</name>
    <message>
        <source>Could not open %1</source>
        <translation>No se pudo abrir %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Cancelar todo</translation>
    </message>
    <message>
        <source>At once:</source>
        <translation>A la vez:</translation>
    </message>
    <message>
        <source>Jobs at once</source>
        <translation>Tareas a la vez</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
</context>
<context>
    <name>kestrow::SubtitleChoice</name>
    <message>
        <source>None offered</source>
        <translation>Ninguno disponible</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>kestrow::SubtitleOption</name>
    <message>
        <source>Subtitles:</source>
        <translation>Subtítulos:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Subtitles note</source>
        <translation>Nota sobre los subtítulos</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the names of a list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Subtitles offered: %1</source>
        <translation>Subtítulos disponibles: %1</translation>
    </message>
    <message>
        <source>No %1 subtitles in this video.</source>
        <translation>Este vídeo no tiene subtítulos en %1.</translation>
    </message>
    <message>
        <source>the source&apos;s own audio</source>
        <translation>el audio original</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>el formato %1</translation>
    </message>
    <message>
        <source>The subtitles are saved beside the file as .srt files: %1 cannot hold them.</source>
        <translation>Los subtítulos se guardan junto al archivo como archivos .srt: %1 no puede contenerlos.</translation>
    </message>
</context>
</TS>
