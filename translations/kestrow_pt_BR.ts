<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BundledBinaries</name>
    <message>
        <source>%1 not found.</source>
        <translation>%1 não foi encontrado.</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>só foi possível gravar %1 de %2 bytes</translation>
    </message>
    <message>
        <source>Process crashed (exception 0x%1)</source>
        <translation>O processo falhou inesperadamente (exceção 0x%1)</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>código de saída %1</translation>
    </message>
    <message>
        <source>timed out after %1 s</source>
        <translation>tempo esgotado após %1 s</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>a tarefa foi cancelada</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>não é possível gravar em %1 (%2)</translation>
    </message>
    <message>
        <source>could not make a lock file in %1</source>
        <translation>não foi possível criar um arquivo de bloqueio em %1</translation>
    </message>
    <message>
        <source>could not make %1 private</source>
        <translation>não foi possível tornar %1 privado</translation>
    </message>
    <message>
        <source>another instance holds %1.lock</source>
        <translation>outra instância está bloqueando %1.lock</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>não foi possível gravar %1</translation>
    </message>
</context>
<context>
    <name>CookieFile</name>
    <message>
        <source>is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>is not UTF-8 text (line %1)</source>
        <translation>não é texto UTF-8 (linha %1)</translation>
    </message>
    <message>
        <source>is not a cookie file in the Netscape format (its first line must be &quot;%1&quot;)</source>
        <translation>não é um arquivo de cookies no formato Netscape (a primeira linha deve ser &quot;%1&quot;)</translation>
    </message>
</context>
<context>
    <name>CookieSetup</name>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>não é possível criar a pasta %1 (%2)</translation>
    </message>
    <message>
        <source>a job is writing the cookie file just now; try again in a moment</source>
        <translation>uma tarefa está gravando o arquivo de cookies neste momento; tente novamente em instantes</translation>
    </message>
    <message>
        <source>there is a cookie file already: %1</source>
        <translation>já existe um arquivo de cookies: %1</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 não é um arquivo</translation>
    </message>
    <message>
        <source>that is the cookie file itself</source>
        <translation>esse é o próprio arquivo de cookies</translation>
    </message>
    <message>
        <source>%1 is too large to be a cookie file</source>
        <translation>%1 é grande demais para ser um arquivo de cookies</translation>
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
        <translation>Salvo: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Não salvo: %1</translation>
    </message>
    <message>
        <source>1 download finished</source>
        <translation>1 download concluído</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads finished</source>
        <translation>
            <numerusform>%n download concluído</numerusform>
            <numerusform>%n downloads concluídos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 download failed</source>
        <translation>1 download falhou</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads failed</source>
        <translation>
            <numerusform>%n download falhou</numerusform>
            <numerusform>%n downloads falharam</numerusform>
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
            <numerusform>%n falhou</numerusform>
            <numerusform>%n falharam</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <source>cookies.txt not found:
%1</source>
        <translation>cookies.txt não encontrado:
%1</translation>
    </message>
    <message>
        <source>cookies.txt is not a file:
%1</source>
        <translation>cookies.txt não é um arquivo:
%1</translation>
    </message>
    <message>
        <source>Cookie jar is not available.</source>
        <translation>O repositório de cookies não está disponível.</translation>
    </message>
    <message>
        <source>could not create the folder %1 (%2)</source>
        <translation>não foi possível criar a pasta %1 (%2)</translation>
    </message>
    <message>
        <source>Could not save cookies.txt: %1</source>
        <translation>Não foi possível salvar o cookies.txt: %1</translation>
    </message>
    <message>
        <source>No %1 is installed yet: getting the current release.</source>
        <translation>%1 ainda não está instalado: obtendo a versão atual.</translation>
    </message>
    <message>
        <source>%1 is not installed, and the current release could not be installed: %2. Connect to the internet and start the job again.</source>
        <translation>%1 não está instalado, e não foi possível instalar a versão atual: %2. Conecte-se à internet e inicie a tarefa novamente.</translation>
    </message>
    <message>
        <source>%1 %2 was installed but cannot be found.</source>
        <translation>%1 %2 foi instalado, mas não foi encontrado.</translation>
    </message>
    <message>
        <source>%1 %2 installed; this job runs it: %3</source>
        <translation>%1 %2 instalado; esta tarefa vai usá-lo: %3</translation>
    </message>
    <message>
        <source>The updated %1 %2 did not start (%3); it is set aside, and the job runs again with the carried %1.</source>
        <translation>O %1 %2 atualizado não iniciou (%3); ele foi deixado de lado, e a tarefa será executada de novo com o %1 incluído.</translation>
    </message>
    <message>
        <source>cookies.txt was left as it was, as the job was cancelled.</source>
        <translation>O cookies.txt foi mantido como estava, pois a tarefa foi cancelada.</translation>
    </message>
    <message>
        <source>Analyzing URL: %1</source>
        <translation>Analisando a URL: %1</translation>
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
        <translation>Duração: %1:%2</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %n items</source>
        <translation>
            <numerusform>Playlist: %n item</numerusform>
            <numerusform>Playlist: %n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing the playlist: %1</source>
        <translation>Analisando a playlist: %1</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %1, %n items</source>
        <translation>
            <numerusform>Playlist: %1, %n item</numerusform>
            <numerusform>Playlist: %1, %n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not create the folder: %1 (%2)</source>
        <translation>Não foi possível criar a pasta: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 returned exit code %2</source>
        <translation>%1 retornou o código de saída %2</translation>
    </message>
    <message>
        <source>%1 was taken: saved as %2</source>
        <translation>%1 já existia: salvo como %2</translation>
    </message>
    <message>
        <source>The playlist has no items.</source>
        <translation>A playlist não tem itens.</translation>
    </message>
    <message>
        <source>Item %1 of %2: %3</source>
        <translation>Item %1 de %2: %3</translation>
    </message>
    <message>
        <source>Item %1 is already saved in this folder: skipped.</source>
        <translation>O item %1 já está salvo nesta pasta: ignorado.</translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n items into %1</source>
        <translation>
            <numerusform>Baixando %n item em %1</numerusform>
            <numerusform>Baixando %n itens em %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No video format selected.</source>
        <translation>Nenhum formato de vídeo selecionado.</translation>
    </message>
    <message>
        <source>Unsupported audio format: %1</source>
        <translation>Formato de áudio não suportado: %1</translation>
    </message>
    <message>
        <source>Converting audio with FFmpeg...</source>
        <translation>Convertendo o áudio com o FFmpeg...</translation>
    </message>
    <message>
        <source>Merging video and audio with FFmpeg...</source>
        <translation>Mesclando vídeo e áudio com o FFmpeg...</translation>
    </message>
    <message>
        <source>%1 reported success, but the file it made could not be found.</source>
        <translation>%1 informou sucesso, mas o arquivo criado não foi encontrado.</translation>
    </message>
    <message>
        <source>Download completed: %1</source>
        <translation>Download concluído: %1</translation>
    </message>
    <message>
        <source>The record of the items saved in this folder could not be read (%1): every item is fetched.</source>
        <translation>Não foi possível ler o registro dos itens salvos nesta pasta (%1): todos os itens serão baixados.</translation>
    </message>
    <message>
        <source>Item %1 is saved but could not be recorded as saved (%2): the next run of the list fetches it again.</source>
        <translation>O item %1 foi salvo, mas não pôde ser registrado como salvo (%2): na próxima execução da lista ele será baixado de novo.</translation>
    </message>
    <message>
        <source>%1 was taken: saved as %2, with the files that go with it under the same name</source>
        <translation>%1 já existia: salvo como %2, com os arquivos que o acompanham sob o mesmo nome</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1 not found.</source>
        <translation>%1 não foi encontrado.</translation>
    </message>
    <message>
        <source>Could not create a private temporary folder: %1</source>
        <translation>Não foi possível criar uma pasta temporária privada: %1</translation>
    </message>
    <message>
        <source>cookies.txt %1:
%2</source>
        <translation>cookies.txt %1:
%2</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>could not be copied for %1 (%2, in %3)</source>
        <translation>não pôde ser copiado para %1 (%2, em %3)</translation>
    </message>
    <message>
        <source>the engine left no complete cookie jar</source>
        <translation>o mecanismo não deixou um repositório de cookies completo</translation>
    </message>
    <message>
        <source>No free name for %1 in %2</source>
        <translation>Não há nome disponível para %1 em %2</translation>
    </message>
    <message>
        <source>Could not save %1 (%2)</source>
        <translation>Não foi possível salvar %1 (%2)</translation>
    </message>
    <message>
        <source>The download folder was deleted or moved: %1</source>
        <translation>A pasta de download foi excluída ou movida: %1</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Não foi possível iniciar %1: %2</translation>
    </message>
    <message>
        <source>%1 ended unexpectedly: %2</source>
        <translation>%1 terminou inesperadamente: %2</translation>
    </message>
    <message>
        <source>%1 returned exit code %2</source>
        <translation>%1 retornou o código de saída %2</translation>
    </message>
    <message>
        <source>%1 gave no description of the link</source>
        <translation>%1 não retornou nenhuma descrição do link</translation>
    </message>
    <message>
        <source>Could not create a private folder in %1: %2</source>
        <translation>Não foi possível criar uma pasta privada em %1: %2</translation>
    </message>
    <message>
        <source>Could not copy the list&apos;s record of saved items for %1 (%2, in %3)</source>
        <translation>Não foi possível copiar o registro de itens salvos da lista para o %1 (%2, em %3)</translation>
    </message>
</context>
<context>
    <name>EngineFailure</name>
    <message>
        <source>YouTube wants proof that you are a person before it hands out this video. A cookie file exported from a browser where you are signed in to YouTube usually helps; or try again later.</source>
        <translation>O YouTube quer uma prova de que você é uma pessoa antes de liberar este vídeo. Um arquivo de cookies exportado de um navegador em que você esteja conectado ao YouTube costuma resolver; ou tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Your saved sign-in has expired. Export a fresh cookie file from your browser (from a private window, then close that window).</source>
        <translation>Seu login salvo expirou. Exporte um novo arquivo de cookies do navegador (de uma janela anônima e depois feche essa janela).</translation>
    </message>
    <message>
        <source>This video is age-restricted and needs a signed-in account: choose a cookie file of an adult account.</source>
        <translation>Este vídeo tem restrição de idade e exige uma conta conectada: escolha um arquivo de cookies da conta de um adulto.</translation>
    </message>
    <message>
        <source>Only paying members of this channel can watch this: choose a cookie file of a member account.</source>
        <translation>Somente membros pagantes deste canal podem assistir a este conteúdo: escolha um arquivo de cookies de uma conta de membro.</translation>
    </message>
    <message>
        <source>This video is private or no longer exists. Check the link; a cookie file helps only if you were given access to it.</source>
        <translation>Este vídeo é privado ou não existe mais. Verifique o link; um arquivo de cookies só ajuda se você recebeu acesso ao vídeo.</translation>
    </message>
    <message>
        <source>The uploader does not allow this video in your country.</source>
        <translation>Quem enviou este vídeo não permite que ele seja visto no seu país.</translation>
    </message>
    <message>
        <source>This stream has not started yet. Try again when it starts.</source>
        <translation>Esta transmissão ainda não começou. Tente novamente quando ela começar.</translation>
    </message>
    <message>
        <source>The site refused the download (HTTP 403). Updating the engine often helps; if not, a fresh cookie file may.</source>
        <translation>O site recusou o download (HTTP 403). Atualizar o mecanismo costuma resolver; se não resolver, um novo arquivo de cookies pode ajudar.</translation>
    </message>
    <message>
        <source>The site asked us to slow down (HTTP 429). Wait a while, then try again.</source>
        <translation>O site pediu para diminuir o ritmo das solicitações (HTTP 429). Aguarde um pouco e tente novamente.</translation>
    </message>
    <message>
        <source>The site has nothing at this link (HTTP 404). Check the link.</source>
        <translation>O site não tem nada neste link (HTTP 404). Verifique o link.</translation>
    </message>
    <message>
        <source>A helper the engine needs for YouTube failed, so formats are missing. Updating the engine usually helps.</source>
        <translation>Um componente auxiliar de que o mecanismo precisa para o YouTube falhou, por isso faltam formatos. Atualizar o mecanismo costuma resolver.</translation>
    </message>
    <message>
        <source>This video has no version that matches your choice. Choose another resolution or format.</source>
        <translation>Este vídeo não tem nenhuma versão que corresponda à sua escolha. Escolha outra resolução ou outro formato.</translation>
    </message>
    <message>
        <source>The download engine does not know this link. Check the link; if it is right, the engine may be out of date for this site.</source>
        <translation>O mecanismo de download não reconhece este link. Verifique o link; se ele estiver correto, o mecanismo pode estar desatualizado para este site.</translation>
    </message>
    <message>
        <source>The download engine failed on this link and may be out of date for this site: %1</source>
        <translation>O mecanismo de download falhou neste link e pode estar desatualizado para este site: %1</translation>
    </message>
    <message>
        <source>The disk is full. Free some space, or choose another folder.</source>
        <translation>O disco está cheio. Libere espaço ou escolha outra pasta.</translation>
    </message>
    <message>
        <source>The disk holding the download folder is full: %1. Free some space, or choose another folder.</source>
        <translation>O disco da pasta de download está cheio: %1. Libere espaço ou escolha outra pasta.</translation>
    </message>
    <message>
        <source>The download folder cannot be written to. Choose another folder.</source>
        <translation>Não é possível gravar na pasta de download. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>The download folder cannot be written to: %1. Choose another folder.</source>
        <translation>Não é possível gravar na pasta de download: %1. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of FFmpeg, which converts and merges, is missing. %1</source>
        <translation>A cópia do FFmpeg que acompanha o programa, usada para converter e mesclar, está faltando. %1</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of Deno, which the engine needs for YouTube, is missing. %1</source>
        <translation>A cópia do Deno que acompanha o programa, de que o mecanismo precisa para o YouTube, está faltando. %1</translation>
    </message>
    <message>
        <source>Could not reach the site. Check your internet connection.</source>
        <translation>Não foi possível acessar o site. Verifique sua conexão com a internet.</translation>
    </message>
    <message>
        <source>There is no cookie file yet. It belongs here: %1
Choose one exported from your browser, or go on without cookies.</source>
        <translation>Ainda não há um arquivo de cookies. O lugar dele é: %1
Escolha um exportado do navegador ou continue sem cookies.</translation>
    </message>
    <message>
        <source>Your saved sign-in has expired, so the site sees this job as signed out. Export a fresh cookie file from your browser if the job fails.</source>
        <translation>Seu login salvo expirou, então o site trata esta tarefa como desconectada. Se a tarefa falhar, exporte um novo arquivo de cookies do navegador.</translation>
    </message>
    <message>
        <source>A helper the engine needs for YouTube failed, so some formats may be missing. Updating the engine usually helps.</source>
        <translation>Um componente auxiliar de que o mecanismo precisa para o YouTube falhou, por isso alguns formatos podem estar faltando. Atualizar o mecanismo costuma resolver.</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of Deno is missing, so some YouTube formats may be missing. %1</source>
        <translation>A cópia do Deno que acompanha o programa está faltando, por isso alguns formatos do YouTube podem estar faltando. %1</translation>
    </message>
    <message>
        <source>Reinstall the program to get it back.</source>
        <translation>Reinstale o programa para recuperá-la.</translation>
    </message>
    <message>
        <source>Run ./scripts/run in the program&apos;s folder to get it back.</source>
        <translation>Execute ./scripts/run na pasta do programa para recuperá-la.</translation>
    </message>
    <message>
        <source>The download folder&apos;s path is too long for this system to save a file in it: %1. Choose a folder with a shorter path.</source>
        <translation>O caminho da pasta de downloads é longo demais para este sistema salvar um arquivo nela: %1. Escolha uma pasta com um caminho mais curto.</translation>
    </message>
</context>
<context>
    <name>FormatChoice</name>
    <message>
        <source>video+audio</source>
        <translation>vídeo+áudio</translation>
    </message>
    <message>
        <source>video only</source>
        <translation>só vídeo</translation>
    </message>
    <message>
        <source>ETA %1</source>
        <extracomment>The time a download still needs: &quot;ETA 3m 5s&quot;.</extracomment>
        <translation>Faltam %1</translation>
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
        <translation>A playlist não tem itens.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an item number or a range such as 1-10. Write &quot;all&quot;, or numbers and ranges such as 1-10,15.</source>
        <extracomment>&quot;all&quot; is the word the items field takes for every item, as translated there.</extracomment>
        <translation>&quot;%1&quot; não é um número de item nem um intervalo como 1-10. Digite &quot;todos&quot; ou números e intervalos como 1-10,15.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range: items are counted from 1, the smaller number first.</source>
        <translation>&quot;%1&quot; não é um intervalo válido: os itens são contados a partir de 1, com o número menor primeiro.</translation>
    </message>
    <message numerus="yes">
        <source>The playlist has %n items; there is no item %1.</source>
        <translation>
            <numerusform>A playlist tem %n item; não existe o item %1.</numerusform>
            <numerusform>A playlist tem %n itens; não existe o item %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 of %n items.</source>
        <translation>
            <numerusform>Itens salvos: %1 de %n.</numerusform>
            <numerusform>Itens salvos: %1 de %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n already saved in this folder, skipped.</source>
        <translation>
            <numerusform> %n já estava salvo nesta pasta e foi ignorado.</numerusform>
            <numerusform> %n já estavam salvos nesta pasta e foram ignorados.</numerusform>
        </translation>
    </message>
    <message>
        <source> Failed: %1.</source>
        <translation> Com falha: %1.</translation>
    </message>
    <message>
        <source>Item %1 &quot;%2&quot; failed: %3</source>
        <translation>O item %1 &quot;%2&quot; falhou: %3</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sem título</translation>
    </message>
    <message>
        <source>the engine gave no reason</source>
        <translation>o mecanismo não informou o motivo</translation>
    </message>
    <message>
        <source>the engine did not get to it</source>
        <translation>o mecanismo não chegou a processá-lo</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 é um link simbólico</translation>
    </message>
    <message>
        <source>the engine named no id for it</source>
        <translation>o mecanismo não informou um identificador para ele</translation>
    </message>
    <message>
        <source>another instance holds %1.lock</source>
        <translation>outra instância está bloqueando %1.lock</translation>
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
        <translation>Áudio (original)</translation>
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
            <numerusform>Playlist, %n item</numerusform>
            <numerusform>Playlist, %n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>A job&apos;s end, with the sentence that says why.</extracomment>
        <translation>Falhou: %1</translation>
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
        <translation>é grande demais</translation>
    </message>
    <message>
        <source>it holds no list of entries</source>
        <translation>não contém uma lista de entradas</translation>
    </message>
    <message>
        <source>%1 could not be read (%2) nor moved aside</source>
        <translation>%1 não pôde ser lido (%2) nem posto de lado</translation>
    </message>
    <message>
        <source>The queue is not kept after the program ends: %1</source>
        <translation>A fila não é mantida depois que o programa fecha: %1</translation>
    </message>
    <message>
        <source>Another Kestrow keeps the queue: the jobs queued in this window are not kept after it closes.</source>
        <translation>Outro Kestrow mantém a fila: as tarefas adicionadas nesta janela não são mantidas depois que ela fecha.</translation>
    </message>
    <message>
        <source>The queue file %1 could not be read (%2); it is left as it is, and this queue is not kept after the program ends.</source>
        <translation>Não foi possível ler o arquivo da fila %1 (%2); ele fica como está, e esta fila não é mantida depois que o programa fecha.</translation>
    </message>
    <message>
        <source>The queue file could not be read (%1): it was moved aside as %2, and the queue starts empty.</source>
        <translation>Não foi possível ler o arquivo da fila (%1): ele foi posto de lado como %2, e a fila começa vazia.</translation>
    </message>
    <message numerus="yes">
        <source>Unfinished jobs of the queue started anew after the program ended: %n</source>
        <translation>
            <numerusform>Tarefas inacabadas da fila iniciadas de novo depois que o programa fechou: %n</numerusform>
            <numerusform>Tarefas inacabadas da fila iniciadas de novo depois que o programa fechou: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The queue could not be saved: %1</source>
        <translation>Não foi possível salvar a fila: %1</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2); it is left as it is, and this window&apos;s history is not kept after it closes.</source>
        <translation>Não foi possível ler o arquivo do histórico %1 (%2); ele fica como está, e o histórico desta janela não é mantido depois que ela fecha.</translation>
    </message>
    <message>
        <source>The history file could not be read (%1): it was moved aside as %2, and the history starts empty.</source>
        <translation>Não foi possível ler o arquivo do histórico (%1): ele foi posto de lado como %2, e o histórico começa vazio.</translation>
    </message>
    <message>
        <source>file missing</source>
        <extracomment>A history entry whose saved file was deleted or moved since.</extracomment>
        <translation>arquivo ausente</translation>
    </message>
    <message>
        <source>The history file could not be read (%1): it was moved aside as %2.</source>
        <translation>Não foi possível ler o arquivo do histórico (%1): ele foi posto de lado como %2.</translation>
    </message>
    <message>
        <source>The history could not be saved: %1</source>
        <translation>Não foi possível salvar o histórico: %1</translation>
    </message>
    <message>
        <source>The queue file could not be read (%1): it was moved aside as %2.</source>
        <translation>Não foi possível ler o arquivo da fila (%1): ele foi posto de lado como %2.</translation>
    </message>
    <message>
        <source>No video format was found for this link.</source>
        <translation>Nenhum formato de vídeo foi encontrado para este link.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not create the settings folder: %1</source>
        <translation>Não foi possível criar a pasta de configurações: %1</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1 (automática)</translation>
    </message>
    <message>
        <source>Subtitles: %1, embedded in the file.</source>
        <translation>Legendas: %1, incorporadas ao arquivo.</translation>
    </message>
    <message>
        <source>Subtitles: %1, saved beside the file as .srt: this audio format cannot hold them.</source>
        <translation>Legendas: %1, salvas ao lado do arquivo como .srt: este formato de áudio não comporta legendas.</translation>
    </message>
    <message>
        <source>No %1 subtitles in this video; it is saved without them.</source>
        <translation>Este vídeo não tem legendas em %1; ele será salvo sem elas.</translation>
    </message>
    <message>
        <source>Subtitles embedded: %1, from %2, in %3</source>
        <translation>Legendas incorporadas: %1, de %2, em %3</translation>
    </message>
    <message>
        <source>The %1 subtitles were fetched but not kept.</source>
        <translation>As legendas em %1 foram baixadas, mas não foram mantidas.</translation>
    </message>
    <message>
        <source>Subtitles saved: %1</source>
        <translation>Legendas salvas: %1</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Using the yt-dlp placed at %1; an updated yt-dlp is never used in its place.</source>
        <translation>Usando o yt-dlp colocado em %1; um yt-dlp atualizado nunca é usado no lugar dele.</translation>
    </message>
    <message>
        <source>Using the updated yt-dlp %1: newer than the carried %2.</source>
        <translation>Usando o yt-dlp atualizado %1: mais recente que o incluído, %2.</translation>
    </message>
    <message>
        <source>Using the updated yt-dlp %1: the program carries no yt-dlp of its own.</source>
        <translation>Usando o yt-dlp atualizado %1: o programa não inclui um yt-dlp próprio.</translation>
    </message>
    <message>
        <source>Using the yt-dlp found on PATH, %1: the program&apos;s own yt-dlp was not found.</source>
        <translation>Usando o yt-dlp encontrado no PATH, %1: o yt-dlp próprio do programa não foi encontrado.</translation>
    </message>
    <message>
        <source>Using the carried yt-dlp %1: the updated %2 is not newer.</source>
        <translation>Usando o yt-dlp incluído %1: o atualizado, %2, não é mais recente.</translation>
    </message>
    <message>
        <source>Using the carried yt-dlp %1.</source>
        <translation>Usando o yt-dlp incluído %1.</translation>
    </message>
    <message>
        <source>could not create %1</source>
        <translation>não foi possível criar %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of its own (a link?): remove it, and an update makes it anew</source>
        <translation>%1 não é uma pasta propriamente dita (um link?): remova-a, e a próxima atualização a criará de novo</translation>
    </message>
    <message>
        <source>another Kestrow is updating yt-dlp</source>
        <translation>outra instância do Kestrow está atualizando o yt-dlp</translation>
    </message>
    <message>
        <source>could not create a folder in %1</source>
        <translation>não foi possível criar uma pasta em %1</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>não foi possível substituir %1</translation>
    </message>
    <message>
        <source>could not move the new yt-dlp to %1</source>
        <translation>não foi possível mover o novo yt-dlp para %1</translation>
    </message>
    <message>
        <source>could not read %1</source>
        <translation>não foi possível ler %1</translation>
    </message>
    <message>
        <source>the signed sums name no single %1</source>
        <translation>as somas de verificação assinadas não trazem uma única entrada para %1</translation>
    </message>
    <message>
        <source>the SHA-256 of %1 does not match the signed sums</source>
        <translation>o SHA-256 de %1 não corresponde às somas de verificação assinadas</translation>
    </message>
    <message>
        <source>yt-dlp is up to date (%1).</source>
        <translation>O yt-dlp está atualizado (%1).</translation>
    </message>
    <message>
        <source>yt-dlp updated to %1.</source>
        <translation>yt-dlp atualizado para %1.</translation>
    </message>
    <message>
        <source>yt-dlp update failed: %1</source>
        <translation>Falha ao atualizar o yt-dlp: %1</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 tem mais de %2 bytes</translation>
    </message>
    <message>
        <source>a web page came in place of %1</source>
        <translation>uma página da web foi recebida em vez de %1</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>could not fetch %1: %2</source>
        <translation>não foi possível baixar %1: %2</translation>
    </message>
    <message>
        <source>%1 came incomplete (%2 of %3 bytes)</source>
        <translation>%1 chegou incompleto (%2 de %3 bytes)</translation>
    </message>
    <message>
        <source>the release page named no latest release</source>
        <translation>a página de versões não indicou a versão mais recente</translation>
    </message>
    <message>
        <source>the latest release has no version tag: %1</source>
        <translation>a versão mais recente não tem tag de versão: %1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 falhou: %2</translation>
    </message>
    <message>
        <source>Asking python3 for its version</source>
        <translation>A consulta da versão do python3</translation>
    </message>
    <message>
        <source>yt-dlp %1 does not support this system; its release notes stop it at %2</source>
        <translation>o yt-dlp %1 não é compatível com este sistema; segundo as notas da versão, a última compatível é a %2</translation>
    </message>
    <message>
        <source>python3 was not found, which runs yt-dlp</source>
        <translation>o python3, que executa o yt-dlp, não foi encontrado</translation>
    </message>
    <message>
        <source>the release holds no yt_dlp module</source>
        <translation>a versão não contém o módulo yt_dlp</translation>
    </message>
    <message>
        <source>the release holds no %1</source>
        <translation>a versão não contém %1</translation>
    </message>
    <message>
        <source>Unpacking failed: %1</source>
        <translation>Falha ao descompactar: %1</translation>
    </message>
    <message>
        <source>could not write %1</source>
        <translation>não foi possível gravar %1</translation>
    </message>
    <message>
        <source>its YouTube solver needs %1, which the program&apos;s Deno cache does not hold</source>
        <translation>o solucionador para o YouTube precisa de %1, que não está no cache do Deno do programa</translation>
    </message>
    <message>
        <source>The new yt-dlp&apos;s test run</source>
        <translation>A execução de teste do novo yt-dlp</translation>
    </message>
    <message>
        <source>the new yt-dlp names itself %1, not %2</source>
        <translation>o novo yt-dlp se identifica como %1, e não %2</translation>
    </message>
    <message>
        <source>Asking yt-dlp for its version</source>
        <translation>A consulta da versão do yt-dlp</translation>
    </message>
    <message>
        <source>yt-dlp publishes no build for this system</source>
        <translation>o yt-dlp não publica nenhuma compilação para este sistema</translation>
    </message>
    <message>
        <source>the program holds no signing key</source>
        <translation>o programa não contém nenhuma chave de assinatura</translation>
    </message>
    <message>
        <source>Checking for a newer yt-dlp...</source>
        <translation>Procurando uma versão mais recente do yt-dlp...</translation>
    </message>
    <message>
        <source>yt-dlp %1 did not start here before; it is not installed again</source>
        <translation>o yt-dlp %1 já falhou ao iniciar aqui; ele não será instalado de novo</translation>
    </message>
    <message>
        <source>Downloading yt-dlp %1...</source>
        <translation>Baixando o yt-dlp %1...</translation>
    </message>
    <message>
        <source>link in the archive: %1</source>
        <translation>link dentro do arquivo compactado: %1</translation>
    </message>
    <message>
        <source>unsafe member in the archive: %1</source>
        <translation>entrada insegura no arquivo compactado: %1</translation>
    </message>
    <message>
        <source>the archive cannot be read</source>
        <translation>não é possível ler o arquivo compactado</translation>
    </message>
    <message>
        <source>the archive is empty or damaged</source>
        <translation>o arquivo compactado está vazio ou danificado</translation>
    </message>
    <message>
        <source>two members named %1 in the archive</source>
        <translation>há duas entradas chamadas %1 no arquivo compactado</translation>
    </message>
    <message>
        <source>could not create a folder for %1 (%2)</source>
        <translation>não foi possível criar uma pasta para %1 (%2)</translation>
    </message>
    <message>
        <source>unsafe or damaged member in the archive: %1</source>
        <translation>entrada insegura ou danificada no arquivo compactado: %1</translation>
    </message>
    <message>
        <source>could not read %1: %2</source>
        <translation>não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>gpgv was not found, so the signature cannot be checked</source>
        <translation>o gpgv não foi encontrado, então não é possível verificar a assinatura</translation>
    </message>
    <message>
        <source>the signing key kept in the program is damaged</source>
        <translation>a chave de assinatura guardada no programa está danificada</translation>
    </message>
    <message>
        <source>gpgv did not run: %1</source>
        <translation>o gpgv não foi executado: %1</translation>
    </message>
    <message>
        <source>the signature does not match the sums file</source>
        <translation>a assinatura não corresponde ao arquivo de somas de verificação</translation>
    </message>
    <message>
        <source>the sums file is not signed by the yt-dlp signing key</source>
        <translation>o arquivo de somas de verificação não foi assinado com a chave de assinatura do yt-dlp</translation>
    </message>
    <message>
        <source>the signature could not be verified (gpgv exit code %1)</source>
        <translation>não foi possível verificar a assinatura (código de saída do gpgv: %1)</translation>
    </message>
    <message>
        <source>Compiling the release</source>
        <translation>A compilação da versão</translation>
    </message>
</context>
<context>
    <name>kestrow::DesktopNotice</name>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
</context>
<context>
    <name>kestrow::DoneNotifier</name>
    <message>
        <source>Notify when done</source>
        <extracomment>A check box: a desktop notification when the downloads end while the window is in the background.</extracomment>
        <translation>Avisar ao terminar</translation>
    </message>
</context>
<context>
    <name>kestrow::DownloaderApp</name>
    <message>
        <source>Select download folder</source>
        <translation>Selecionar a pasta de download</translation>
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
        <translation>Digite uma URL do YouTube.</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>The playlist could not be analyzed: %1</source>
        <translation>Não foi possível analisar a playlist: %1</translation>
    </message>
    <message>
        <source>Source audio: %1 kbps</source>
        <translation>Áudio de origem: %1 kbps</translation>
    </message>
    <message>
        <source>Source audio: unknown</source>
        <translation>Áudio de origem: desconhecido</translation>
    </message>
    <message>
        <source>Video formats: %1</source>
        <translation>Formatos de vídeo: %1</translation>
    </message>
    <message>
        <source>Audio formats: %1</source>
        <translation>Formatos de áudio: %1</translation>
    </message>
    <message>
        <source>Analyze failed: %1</source>
        <translation>Falha na análise: %1</translation>
    </message>
    <message>
        <source>Analyze failed</source>
        <translation>Falha na análise</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Please select a video format.</source>
        <translation>Selecione um formato de vídeo.</translation>
    </message>
    <message>
        <source>Paste &amp; Download</source>
        <translation>Colar e baixar</translation>
    </message>
    <message>
        <source>Clipboard does not contain text.</source>
        <translation>A área de transferência não contém texto.</translation>
    </message>
    <message>
        <source>Clipboard is empty.</source>
        <translation>A área de transferência está vazia.</translation>
    </message>
    <message>
        <source>Video URL (Private URLs not supported)</source>
        <translation>URL do vídeo (URLs privadas não são suportadas)</translation>
    </message>
    <message>
        <source>Video URL</source>
        <translation>URL do vídeo</translation>
    </message>
    <message>
        <source>Saved path</source>
        <translation>Pasta de download</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Download Type:</source>
        <translation>Tipo de download:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Download Type</source>
        <translation>Tipo de download</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Melhor qualidade</translation>
    </message>
    <message>
        <source>Max 1080p</source>
        <translation>Máx. 1080p</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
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
        <translation>Saída:</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>Audio output: the source&apos;s own audio stream, kept as it is.</extracomment>
        <translation>Original</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Taxa de bits:</translation>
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
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Already in the queue: %1</source>
        <translation>Já está na fila: %1</translation>
    </message>
    <message>
        <source>Not queued: %1</source>
        <translation>Não adicionado à fila: %1</translation>
    </message>
    <message>
        <source>Line %1 is not a link: %2</source>
        <translation>A linha %1 não é um link: %2</translation>
    </message>
    <message>
        <source>Line %1 repeats a link given before: %2</source>
        <translation>A linha %1 repete um link anterior: %2</translation>
    </message>
    <message>
        <source>No link was found.</source>
        <translation>Nenhum link foi encontrado.</translation>
    </message>
    <message>
        <source>Add links from a file</source>
        <translation>Adicionar links de um arquivo</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Arquivos de texto (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Não foi possível ler %1</translation>
    </message>
    <message>
        <source>From a file...</source>
        <translation>De um arquivo...</translation>
    </message>
    <message>
        <source>Add links from a file, one a line</source>
        <translation>Adicionar links de um arquivo, um por linha</translation>
    </message>
</context>
<context>
    <name>kestrow::EngineUpdate</name>
    <message>
        <source>Update yt-dlp</source>
        <translation>Atualizar yt-dlp</translation>
    </message>
    <message>
        <source>Checking for a newer yt-dlp...</source>
        <translation>Procurando uma versão mais recente do yt-dlp...</translation>
    </message>
</context>
<context>
    <name>kestrow::FailureBar</name>
    <message>
        <source>What went wrong</source>
        <translation>O que deu errado</translation>
    </message>
    <message>
        <source>What helps</source>
        <translation>Como resolver</translation>
    </message>
    <message>
        <source>Choose a cookie file...</source>
        <translation>Escolher arquivo de cookies...</translation>
    </message>
    <message>
        <source>Go on without cookies</source>
        <translation>Continuar sem cookies</translation>
    </message>
    <message>
        <source>Update the engine</source>
        <translation>Atualizar o mecanismo</translation>
    </message>
    <message>
        <source>Choose another format</source>
        <translation>Escolher outro formato</translation>
    </message>
    <message>
        <source>Choose another folder</source>
        <translation>Escolher outra pasta</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Arquivos de cookies (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>Arquivo de cookies</translation>
    </message>
    <message>
        <source>The cookie file was not put in place: %1</source>
        <translation>Não foi possível preparar o arquivo de cookies: %1</translation>
    </message>
    <message>
        <source>Cookie file in place: %1</source>
        <translation>Arquivo de cookies pronto: %1</translation>
    </message>
</context>
<context>
    <name>kestrow::HistoryView</name>
    <message>
        <source>%1 (file missing)</source>
        <extracomment>A history entry whose saved file was deleted or moved since.</extracomment>
        <translation>%1 (arquivo ausente)</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The history&apos;s column: when the job ended.</extracomment>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Saved as</source>
        <extracomment>The history&apos;s column: what the job saved, &quot;Video 1080p&quot;.</extracomment>
        <translation>Salvo como</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Mostrar na &amp;pasta</translation>
    </message>
    <message>
        <source>Download &amp;again</source>
        <translation>Bai&amp;xar de novo</translation>
    </message>
    <message>
        <source>&amp;Copy link</source>
        <translation>&amp;Copiar link</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Limpar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Não foi possível abrir %1.</translation>
    </message>
    <message>
        <source>Queued again: %1</source>
        <translation>Colocado na fila de novo: %1</translation>
    </message>
    <message>
        <source>Already in the queue: %1</source>
        <translation>Já está na fila: %1</translation>
    </message>
    <message>
        <source>Could not queue %1 again.</source>
        <translation>Não foi possível colocar %1 na fila de novo.</translation>
    </message>
    <message>
        <source>Clear the history</source>
        <translation>Limpar o histórico</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n entries from the history? The saved files stay where they are.</source>
        <translation>
            <numerusform>Remover %n entrada do histórico? Os arquivos salvos ficam onde estão.</numerusform>
            <numerusform>Remover todas as %n entradas do histórico? Os arquivos salvos ficam onde estão.</numerusform>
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
        <translation>Item %1 de %2</translation>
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
        <translation>Falha no download: %1</translation>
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
        <translation>Do sistema</translation>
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
        <translation>Baixar</translation>
    </message>
    <message numerus="yes">
        <source>This will download %n items of &quot;%1&quot;. Go ahead?</source>
        <translation>
            <numerusform>Será baixado %n item de &quot;%1&quot;. Continuar?</numerusform>
            <numerusform>Serão baixados %n itens de &quot;%1&quot;. Continuar?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::PlaylistPanel</name>
    <message>
        <source>Download scope</source>
        <translation>O que baixar</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Itens:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Itens</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, or numbers and ranges such as 1-10,15</source>
        <translation>&quot;%1&quot; ou números e intervalos como 1-10,15</translation>
    </message>
    <message>
        <source>Resolution for every item</source>
        <translation>Resolução para todos os itens</translation>
    </message>
    <message>
        <source>%1p or lower</source>
        <translation>%1p ou inferior</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Repetir os que falharam</translation>
    </message>
    <message>
        <source>This video</source>
        <translation>Este vídeo</translation>
    </message>
    <message numerus="yes">
        <source>Whole playlist (%n items)</source>
        <translation>
            <numerusform>Playlist inteira (%n item)</numerusform>
            <numerusform>Playlist inteira (%n itens)</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %1 (%n items)</source>
        <translation>
            <numerusform>Playlist: %1 (%n item)</numerusform>
            <numerusform>Playlist: %1 (%n itens)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::QueueView</name>
    <message>
        <source>Could not open %1</source>
        <translation>Não foi possível abrir %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Cancelar tudo</translation>
    </message>
    <message>
        <source>At once:</source>
        <translation>Ao mesmo tempo:</translation>
    </message>
    <message>
        <source>Jobs at once</source>
        <translation>Tarefas ao mesmo tempo</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Fila</translation>
    </message>
</context>
<context>
    <name>kestrow::SubtitleChoice</name>
    <message>
        <source>None offered</source>
        <translation>Nenhuma disponível</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
</context>
<context>
    <name>kestrow::SubtitleOption</name>
    <message>
        <source>Subtitles:</source>
        <translation>Legendas:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Subtitles note</source>
        <translation>Aviso sobre legendas</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the names of a list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Subtitles offered: %1</source>
        <translation>Legendas disponíveis: %1</translation>
    </message>
    <message>
        <source>No %1 subtitles in this video.</source>
        <translation>Este vídeo não tem legendas em %1.</translation>
    </message>
    <message>
        <source>the source&apos;s own audio</source>
        <translation>o áudio original</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>o formato %1</translation>
    </message>
    <message>
        <source>The subtitles are saved beside the file as .srt files: %1 cannot hold them.</source>
        <translation>As legendas são salvas ao lado do arquivo como arquivos .srt: %1 não comporta legendas.</translation>
    </message>
</context>
</TS>
