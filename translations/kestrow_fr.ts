<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BundledBinaries</name>
    <message>
        <source>%1 not found.</source>
        <translation>%1 introuvable.</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>seuls %1 octets sur %2 ont pu être écrits</translation>
    </message>
    <message>
        <source>Process crashed (exception 0x%1)</source>
        <translation>Le processus a planté (exception 0x%1)</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>code de sortie %1</translation>
    </message>
    <message>
        <source>timed out after %1 s</source>
        <translation>délai dépassé après %1 s</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>la tâche a été annulée</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>impossible d&apos;écrire %1 (%2)</translation>
    </message>
    <message>
        <source>could not make a lock file in %1</source>
        <translation>impossible de créer un fichier de verrou dans %1</translation>
    </message>
    <message>
        <source>could not make %1 private</source>
        <translation>impossible de protéger %1 contre les autres utilisateurs</translation>
    </message>
    <message>
        <source>another instance holds %1.lock</source>
        <translation>une autre instance détient %1.lock</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 n’a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>CookieFile</name>
    <message>
        <source>is empty</source>
        <translation>est vide</translation>
    </message>
    <message>
        <source>is not UTF-8 text (line %1)</source>
        <translation>n&apos;est pas du texte UTF-8 (ligne %1)</translation>
    </message>
    <message>
        <source>is not a cookie file in the Netscape format (its first line must be &quot;%1&quot;)</source>
        <translation>n&apos;est pas un fichier de cookies au format Netscape (sa première ligne doit être «&#xa0;%1&#xa0;»)</translation>
    </message>
</context>
<context>
    <name>CookieSetup</name>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>impossible de créer le dossier %1 (%2)</translation>
    </message>
    <message>
        <source>a job is writing the cookie file just now; try again in a moment</source>
        <translation>une tâche est en train d&apos;écrire le fichier de cookies&#xa0;; réessayez dans un instant</translation>
    </message>
    <message>
        <source>there is a cookie file already: %1</source>
        <translation>un fichier de cookies existe déjà&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>that is the cookie file itself</source>
        <translation>c&apos;est le fichier de cookies lui-même</translation>
    </message>
    <message>
        <source>%1 is too large to be a cookie file</source>
        <translation>%1 est trop volumineux pour être un fichier de cookies</translation>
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
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré : %1</translation>
    </message>
    <message>
        <source>1 download finished</source>
        <translation>1 téléchargement terminé</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads finished</source>
        <translation>
            <numerusform>%n téléchargement terminé</numerusform>
            <numerusform>%n téléchargements terminés</numerusform>
        </translation>
    </message>
    <message>
        <source>1 download failed</source>
        <translation>1 téléchargement a échoué</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads failed</source>
        <translation>
            <numerusform>%n téléchargement a échoué</numerusform>
            <numerusform>%n téléchargements ont échoué</numerusform>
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
            <numerusform>%n a échoué</numerusform>
            <numerusform>%n ont échoué</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <source>cookies.txt not found:
%1</source>
        <translation>cookies.txt introuvable&#xa0;:
%1</translation>
    </message>
    <message>
        <source>cookies.txt is not a file:
%1</source>
        <translation>cookies.txt n&apos;est pas un fichier&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Cookie jar is not available.</source>
        <translation>Les cookies du moteur ne sont pas disponibles.</translation>
    </message>
    <message>
        <source>could not create the folder %1 (%2)</source>
        <translation>impossible de créer le dossier %1 (%2)</translation>
    </message>
    <message>
        <source>Could not save cookies.txt: %1</source>
        <translation>Impossible d&apos;enregistrer cookies.txt&#xa0;: %1</translation>
    </message>
    <message>
        <source>No %1 is installed yet: getting the current release.</source>
        <translation>%1 n&apos;est pas encore installé&#xa0;: téléchargement de la version actuelle.</translation>
    </message>
    <message>
        <source>%1 is not installed, and the current release could not be installed: %2. Connect to the internet and start the job again.</source>
        <translation>%1 n&apos;est pas installé et la version actuelle n&apos;a pas pu être installée&#xa0;: %2. Connectez-vous à Internet et relancez la tâche.</translation>
    </message>
    <message>
        <source>%1 %2 was installed but cannot be found.</source>
        <translation>%1 %2 a été installé mais reste introuvable.</translation>
    </message>
    <message>
        <source>%1 %2 installed; this job runs it: %3</source>
        <translation>%1 %2 installé&#xa0;; cette tâche l&apos;utilise&#xa0;: %3</translation>
    </message>
    <message>
        <source>The updated %1 %2 did not start (%3); it is set aside, and the job runs again with the carried %1.</source>
        <translation>%1 %2 mis à jour n&apos;a pas démarré (%3)&#xa0;; il est mis de côté et la tâche est relancée avec le %1 intégré.</translation>
    </message>
    <message>
        <source>cookies.txt was left as it was, as the job was cancelled.</source>
        <translation>cookies.txt n&apos;a pas été modifié, car la tâche a été annulée.</translation>
    </message>
    <message>
        <source>Analyzing URL: %1</source>
        <translation>Analyse de l&apos;URL&#xa0;: %1</translation>
    </message>
    <message>
        <source>Platform: %1</source>
        <translation>Plateforme&#xa0;: %1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Titre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Duration: %1:%2</source>
        <translation>Durée&#xa0;: %1:%2</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %n items</source>
        <translation>
            <numerusform>Playlist&#xa0;: %n élément</numerusform>
            <numerusform>Playlist&#xa0;: %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing the playlist: %1</source>
        <translation>Analyse de la playlist&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %1, %n items</source>
        <translation>
            <numerusform>Playlist&#xa0;: %1, %n élément</numerusform>
            <numerusform>Playlist&#xa0;: %1, %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not create the folder: %1 (%2)</source>
        <translation>Impossible de créer le dossier&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 returned exit code %2</source>
        <translation>%1 a renvoyé le code de sortie %2</translation>
    </message>
    <message>
        <source>%1 was taken: saved as %2</source>
        <translation>Le nom %1 est déjà pris&#xa0;: enregistré sous %2</translation>
    </message>
    <message>
        <source>The playlist has no items.</source>
        <translation>La playlist ne contient aucun élément.</translation>
    </message>
    <message>
        <source>Item %1 of %2: %3</source>
        <translation>Élément %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Item %1 is already saved in this folder: skipped.</source>
        <translation>L&apos;élément %1 est déjà enregistré dans ce dossier&#xa0;: ignoré.</translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n items into %1</source>
        <translation>
            <numerusform>Téléchargement de %n élément dans %1</numerusform>
            <numerusform>Téléchargement de %n éléments dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No video format selected.</source>
        <translation>Aucun format vidéo sélectionné.</translation>
    </message>
    <message>
        <source>Unsupported audio format: %1</source>
        <translation>Format audio non pris en charge&#xa0;: %1</translation>
    </message>
    <message>
        <source>Converting audio with FFmpeg...</source>
        <translation>Conversion de l&apos;audio avec FFmpeg...</translation>
    </message>
    <message>
        <source>Merging video and audio with FFmpeg...</source>
        <translation>Fusion de la vidéo et de l&apos;audio avec FFmpeg...</translation>
    </message>
    <message>
        <source>%1 reported success, but the file it made could not be found.</source>
        <translation>%1 a signalé une réussite, mais le fichier créé est introuvable.</translation>
    </message>
    <message>
        <source>Download completed: %1</source>
        <translation>Téléchargement terminé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The record of the items saved in this folder could not be read (%1): every item is fetched.</source>
        <translation>La liste des éléments enregistrés dans ce dossier n&apos;a pas pu être lue (%1)&#xa0;: tous les éléments sont téléchargés.</translation>
    </message>
    <message>
        <source>Item %1 is saved but could not be recorded as saved (%2): the next run of the list fetches it again.</source>
        <translation>L&apos;élément %1 est enregistré, mais n&apos;a pas pu être noté comme enregistré (%2)&#xa0;: la prochaine exécution de la liste le téléchargera à nouveau.</translation>
    </message>
    <message>
        <source>%1 was taken: saved as %2, with the files that go with it under the same name</source>
        <translation>Le nom %1 est déjà pris&#xa0;: enregistré sous %2, avec les fichiers qui l’accompagnent sous le même nom</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1 not found.</source>
        <translation>%1 introuvable.</translation>
    </message>
    <message>
        <source>Could not create a private temporary folder: %1</source>
        <translation>Impossible de créer un dossier temporaire privé&#xa0;: %1</translation>
    </message>
    <message>
        <source>cookies.txt %1:
%2</source>
        <translation>cookies.txt %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>could not be copied for %1 (%2, in %3)</source>
        <translation>n&apos;a pas pu être copié pour %1 (%2, dans %3)</translation>
    </message>
    <message>
        <source>the engine left no complete cookie jar</source>
        <translation>le moteur n&apos;a laissé aucun jeu de cookies complet</translation>
    </message>
    <message>
        <source>No free name for %1 in %2</source>
        <translation>Aucun nom libre pour %1 dans %2</translation>
    </message>
    <message>
        <source>Could not save %1 (%2)</source>
        <translation>Impossible d&apos;enregistrer %1 (%2)</translation>
    </message>
    <message>
        <source>The download folder was deleted or moved: %1</source>
        <translation>Le dossier de téléchargement a été supprimé ou déplacé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>Impossible de démarrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 ended unexpectedly: %2</source>
        <translation>%1 s&apos;est arrêté de façon inattendue&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 returned exit code %2</source>
        <translation>%1 a renvoyé le code de sortie %2</translation>
    </message>
    <message>
        <source>%1 gave no description of the link</source>
        <translation>%1 n&apos;a fourni aucune information sur le lien</translation>
    </message>
    <message>
        <source>Could not create a private folder in %1: %2</source>
        <translation>Impossible de créer un dossier privé dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not copy the list&apos;s record of saved items for %1 (%2, in %3)</source>
        <translation>Impossible de copier la liste des éléments enregistrés pour %1 (%2, dans %3)</translation>
    </message>
</context>
<context>
    <name>EngineFailure</name>
    <message>
        <source>YouTube wants proof that you are a person before it hands out this video. A cookie file exported from a browser where you are signed in to YouTube usually helps; or try again later.</source>
        <translation>YouTube demande la preuve que vous êtes une personne avant de fournir cette vidéo. Un fichier de cookies exporté d&apos;un navigateur où vous êtes connecté à YouTube aide généralement&#xa0;; sinon, réessayez plus tard.</translation>
    </message>
    <message>
        <source>Your saved sign-in has expired. Export a fresh cookie file from your browser (from a private window, then close that window).</source>
        <translation>Votre connexion enregistrée a expiré. Exportez un nouveau fichier de cookies depuis votre navigateur (depuis une fenêtre de navigation privée, que vous fermerez ensuite).</translation>
    </message>
    <message>
        <source>This video is age-restricted and needs a signed-in account: choose a cookie file of an adult account.</source>
        <translation>Cette vidéo est soumise à une limite d&apos;âge et exige un compte connecté&#xa0;: choisissez un fichier de cookies d&apos;un compte adulte.</translation>
    </message>
    <message>
        <source>Only paying members of this channel can watch this: choose a cookie file of a member account.</source>
        <translation>Seuls les membres payants de cette chaîne peuvent regarder ce contenu&#xa0;: choisissez un fichier de cookies d&apos;un compte membre.</translation>
    </message>
    <message>
        <source>This video is private or no longer exists. Check the link; a cookie file helps only if you were given access to it.</source>
        <translation>Cette vidéo est privée ou n&apos;existe plus. Vérifiez le lien&#xa0;; un fichier de cookies n&apos;aide que si l&apos;accès vous a été accordé.</translation>
    </message>
    <message>
        <source>The uploader does not allow this video in your country.</source>
        <translation>L&apos;auteur de cette vidéo ne l&apos;autorise pas dans votre pays.</translation>
    </message>
    <message>
        <source>This stream has not started yet. Try again when it starts.</source>
        <translation>Ce direct n&apos;a pas encore commencé. Réessayez quand il aura commencé.</translation>
    </message>
    <message>
        <source>The site refused the download (HTTP 403). Updating the engine often helps; if not, a fresh cookie file may.</source>
        <translation>Le site a refusé le téléchargement (HTTP 403). Mettre à jour le moteur aide souvent&#xa0;; sinon, un nouveau fichier de cookies peut aider.</translation>
    </message>
    <message>
        <source>The site asked us to slow down (HTTP 429). Wait a while, then try again.</source>
        <translation>Le site demande de ralentir (HTTP 429). Patientez un moment, puis réessayez.</translation>
    </message>
    <message>
        <source>The site has nothing at this link (HTTP 404). Check the link.</source>
        <translation>Rien n&apos;existe à ce lien sur le site (HTTP 404). Vérifiez le lien.</translation>
    </message>
    <message>
        <source>A helper the engine needs for YouTube failed, so formats are missing. Updating the engine usually helps.</source>
        <translation>Un composant dont le moteur a besoin pour YouTube a échoué&#xa0;: des formats manquent donc. Mettre à jour le moteur aide généralement.</translation>
    </message>
    <message>
        <source>This video has no version that matches your choice. Choose another resolution or format.</source>
        <translation>Cette vidéo n&apos;existe dans aucune version correspondant à votre choix. Choisissez une autre résolution ou un autre format.</translation>
    </message>
    <message>
        <source>The download engine does not know this link. Check the link; if it is right, the engine may be out of date for this site.</source>
        <translation>Le moteur de téléchargement ne reconnaît pas ce lien. Vérifiez le lien&#xa0;; s&apos;il est correct, le moteur n&apos;est peut-être plus à jour pour ce site.</translation>
    </message>
    <message>
        <source>The download engine failed on this link and may be out of date for this site: %1</source>
        <translation>Le moteur de téléchargement a échoué sur ce lien et n&apos;est peut-être plus à jour pour ce site&#xa0;: %1</translation>
    </message>
    <message>
        <source>The disk is full. Free some space, or choose another folder.</source>
        <translation>Le disque est plein. Libérez de l&apos;espace ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The disk holding the download folder is full: %1. Free some space, or choose another folder.</source>
        <translation>Le disque du dossier de téléchargement est plein&#xa0;: %1. Libérez de l&apos;espace ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The download folder cannot be written to. Choose another folder.</source>
        <translation>Impossible d&apos;écrire dans le dossier de téléchargement. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The download folder cannot be written to: %1. Choose another folder.</source>
        <translation>Impossible d&apos;écrire dans le dossier de téléchargement&#xa0;: %1. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of FFmpeg, which converts and merges, is missing. %1</source>
        <translation>La copie de FFmpeg intégrée au programme, qui sert à convertir et à fusionner, est introuvable. %1</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of Deno, which the engine needs for YouTube, is missing. %1</source>
        <translation>La copie de Deno intégrée au programme, dont le moteur a besoin pour YouTube, est introuvable. %1</translation>
    </message>
    <message>
        <source>Could not reach the site. Check your internet connection.</source>
        <translation>Impossible de joindre le site. Vérifiez votre connexion Internet.</translation>
    </message>
    <message>
        <source>There is no cookie file yet. It belongs here: %1
Choose one exported from your browser, or go on without cookies.</source>
        <translation>Il n&apos;y a pas encore de fichier de cookies. Il doit se trouver ici&#xa0;: %1
Choisissez-en un exporté depuis votre navigateur, ou continuez sans cookies.</translation>
    </message>
    <message>
        <source>Your saved sign-in has expired, so the site sees this job as signed out. Export a fresh cookie file from your browser if the job fails.</source>
        <translation>Votre connexion enregistrée a expiré&#xa0;: pour le site, cette tâche n&apos;est donc pas connectée. Exportez un nouveau fichier de cookies depuis votre navigateur si la tâche échoue.</translation>
    </message>
    <message>
        <source>A helper the engine needs for YouTube failed, so some formats may be missing. Updating the engine usually helps.</source>
        <translation>Un composant dont le moteur a besoin pour YouTube a échoué&#xa0;: certains formats peuvent donc manquer. Mettre à jour le moteur aide généralement.</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of Deno is missing, so some YouTube formats may be missing. %1</source>
        <translation>La copie de Deno intégrée au programme est introuvable&#xa0;: certains formats YouTube peuvent donc manquer. %1</translation>
    </message>
    <message>
        <source>Reinstall the program to get it back.</source>
        <translation>Réinstallez le programme pour la récupérer.</translation>
    </message>
    <message>
        <source>Run ./scripts/run in the program&apos;s folder to get it back.</source>
        <translation>Exécutez ./scripts/run dans le dossier du programme pour la récupérer.</translation>
    </message>
    <message>
        <source>The download folder&apos;s path is too long for this system to save a file in it: %1. Choose a folder with a shorter path.</source>
        <translation>Le chemin du dossier de téléchargement est trop long pour que ce système y enregistre un fichier&#xa0;: %1. Choisissez un dossier au chemin plus court.</translation>
    </message>
</context>
<context>
    <name>FormatChoice</name>
    <message>
        <source>video+audio</source>
        <translation>vidéo+audio</translation>
    </message>
    <message>
        <source>video only</source>
        <translation>vidéo seule</translation>
    </message>
    <message>
        <source>ETA %1</source>
        <extracomment>The time a download still needs: &quot;ETA 3m 5s&quot;.</extracomment>
        <translation>reste %1</translation>
    </message>
</context>
<context>
    <name>Playlist</name>
    <message>
        <source>all</source>
        <extracomment>Typed in the items field for every item of a playlist: one word, no spaces.</extracomment>
        <translation>tous</translation>
    </message>
    <message>
        <source>The playlist has no items.</source>
        <translation>La playlist ne contient aucun élément.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an item number or a range such as 1-10. Write &quot;all&quot;, or numbers and ranges such as 1-10,15.</source>
        <extracomment>&quot;all&quot; is the word the items field takes for every item, as translated there.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n&apos;est ni un numéro d&apos;élément ni une plage comme 1-10. Écrivez «&#xa0;tous&#xa0;», ou des numéros et des plages comme 1-10,15.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range: items are counted from 1, the smaller number first.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une plage valide&#xa0;: les éléments sont comptés à partir de 1, le plus petit nombre en premier.</translation>
    </message>
    <message numerus="yes">
        <source>The playlist has %n items; there is no item %1.</source>
        <translation>
            <numerusform>La playlist contient %n élément&#xa0;; l&apos;élément %1 n&apos;existe pas.</numerusform>
            <numerusform>La playlist contient %n éléments&#xa0;; l&apos;élément %1 n&apos;existe pas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 of %n items.</source>
        <translation>
            <numerusform>Éléments enregistrés&#xa0;: %1 sur %n.</numerusform>
            <numerusform>Éléments enregistrés&#xa0;: %1 sur %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n already saved in this folder, skipped.</source>
        <translation>
            <numerusform> %n était déjà enregistré dans ce dossier et a été ignoré.</numerusform>
            <numerusform> %n étaient déjà enregistrés dans ce dossier et ont été ignorés.</numerusform>
        </translation>
    </message>
    <message>
        <source> Failed: %1.</source>
        <translation> Échecs&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Item %1 &quot;%2&quot; failed: %3</source>
        <translation>L&apos;élément %1 «&#xa0;%2&#xa0;» a échoué&#xa0;: %3</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>the engine gave no reason</source>
        <translation>le moteur n&apos;a donné aucune raison</translation>
    </message>
    <message>
        <source>the engine did not get to it</source>
        <translation>le moteur ne l&apos;a pas traité</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 est un lien symbolique</translation>
    </message>
    <message>
        <source>the engine named no id for it</source>
        <translation>le moteur ne lui a donné aucun identifiant</translation>
    </message>
    <message>
        <source>another instance holds %1.lock</source>
        <translation>une autre instance détient %1.lock</translation>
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
        <translation>%1 %2 kb/s</translation>
    </message>
    <message>
        <source>Video %1p</source>
        <extracomment>What a queued job saves: &quot;Video 1080p&quot;.</extracomment>
        <translation>Vidéo %1p</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message numerus="yes">
        <source>Playlist, %n items</source>
        <translation>
            <numerusform>Playlist, %n élément</numerusform>
            <numerusform>Playlist, %n éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>A job&apos;s end, with the sentence that says why.</extracomment>
        <translation>Échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>How a screen reader reads a row: its title, what it saves, its state.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>il est trop volumineux</translation>
    </message>
    <message>
        <source>it holds no list of entries</source>
        <translation>il ne contient aucune liste d’entrées</translation>
    </message>
    <message>
        <source>%1 could not be read (%2) nor moved aside</source>
        <translation>%1 n’a pu être ni lu (%2) ni mis de côté</translation>
    </message>
    <message>
        <source>The queue is not kept after the program ends: %1</source>
        <translation>La file d’attente n’est pas conservée après la fermeture du programme&#xa0;: %1</translation>
    </message>
    <message>
        <source>Another Kestrow keeps the queue: the jobs queued in this window are not kept after it closes.</source>
        <translation>Un autre Kestrow tient la file d’attente&#xa0;: les tâches ajoutées dans cette fenêtre ne sont pas conservées après sa fermeture.</translation>
    </message>
    <message>
        <source>The queue file %1 could not be read (%2); it is left as it is, and this queue is not kept after the program ends.</source>
        <translation>Le fichier de la file d’attente %1 n’a pas pu être lu (%2)&#xa0;; il est laissé tel quel, et cette file n’est pas conservée après la fermeture du programme.</translation>
    </message>
    <message>
        <source>The queue file could not be read (%1): it was moved aside as %2, and the queue starts empty.</source>
        <translation>Le fichier de la file d’attente n’a pas pu être lu (%1)&#xa0;: il a été mis de côté sous %2, et la file commence vide.</translation>
    </message>
    <message numerus="yes">
        <source>Unfinished jobs of the queue started anew after the program ended: %n</source>
        <translation>
            <numerusform>Tâches inachevées de la file reprises depuis le début après la fin du programme&#xa0;: %n</numerusform>
            <numerusform>Tâches inachevées de la file reprises depuis le début après la fin du programme&#xa0;: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The queue could not be saved: %1</source>
        <translation>La file d’attente n’a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2); it is left as it is, and this window&apos;s history is not kept after it closes.</source>
        <translation>Le fichier d’historique %1 n’a pas pu être lu (%2)&#xa0;; il est laissé tel quel, et l’historique de cette fenêtre n’est pas conservé après sa fermeture.</translation>
    </message>
    <message>
        <source>The history file could not be read (%1): it was moved aside as %2, and the history starts empty.</source>
        <translation>Le fichier d’historique n’a pas pu être lu (%1)&#xa0;: il a été mis de côté sous %2, et l’historique commence vide.</translation>
    </message>
    <message>
        <source>file missing</source>
        <extracomment>A history entry whose saved file was deleted or moved since.</extracomment>
        <translation>fichier manquant</translation>
    </message>
    <message>
        <source>The history file could not be read (%1): it was moved aside as %2.</source>
        <translation>Le fichier d’historique n’a pas pu être lu (%1)&#xa0;: il a été mis de côté sous %2.</translation>
    </message>
    <message>
        <source>The history could not be saved: %1</source>
        <translation>L’historique n’a pas pu être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The queue file could not be read (%1): it was moved aside as %2.</source>
        <translation>Le fichier de la file d’attente n’a pas pu être lu (%1)&#xa0;: il a été mis de côté sous %2.</translation>
    </message>
    <message>
        <source>No video format was found for this link.</source>
        <translation>Aucun format vidéo n’a été trouvé pour ce lien.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not create the settings folder: %1</source>
        <translation>Impossible de créer le dossier des paramètres&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1 (automatique)</translation>
    </message>
    <message>
        <source>Subtitles: %1, embedded in the file.</source>
        <translation>Sous-titres&#xa0;: %1, intégrés au fichier.</translation>
    </message>
    <message>
        <source>Subtitles: %1, saved beside the file as .srt: this audio format cannot hold them.</source>
        <translation>Sous-titres&#xa0;: %1, enregistrés en .srt à côté du fichier&#xa0;: ce format audio ne peut pas les contenir.</translation>
    </message>
    <message>
        <source>No %1 subtitles in this video; it is saved without them.</source>
        <translation>Aucun sous-titre %1 dans cette vidéo&#xa0;; elle est enregistrée sans.</translation>
    </message>
    <message>
        <source>Subtitles embedded: %1, from %2, in %3</source>
        <translation>Sous-titres intégrés&#xa0;: %1, depuis %2, dans %3</translation>
    </message>
    <message>
        <source>The %1 subtitles were fetched but not kept.</source>
        <translation>Les sous-titres %1 ont été récupérés mais pas conservés.</translation>
    </message>
    <message>
        <source>Subtitles saved: %1</source>
        <translation>Sous-titres enregistrés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Using the yt-dlp placed at %1; an updated yt-dlp is never used in its place.</source>
        <translation>Utilisation du yt-dlp situé à %1&#xa0;; un yt-dlp mis à jour ne le remplace jamais.</translation>
    </message>
    <message>
        <source>Using the updated yt-dlp %1: newer than the carried %2.</source>
        <translation>Utilisation du yt-dlp mis à jour %1&#xa0;: plus récent que le %2 intégré.</translation>
    </message>
    <message>
        <source>Using the updated yt-dlp %1: the program carries no yt-dlp of its own.</source>
        <translation>Utilisation du yt-dlp mis à jour %1&#xa0;: le programme n&apos;intègre pas son propre yt-dlp.</translation>
    </message>
    <message>
        <source>Using the yt-dlp found on PATH, %1: the program&apos;s own yt-dlp was not found.</source>
        <translation>Utilisation du yt-dlp trouvé dans le PATH, %1&#xa0;: le yt-dlp intégré au programme est introuvable.</translation>
    </message>
    <message>
        <source>Using the carried yt-dlp %1: the updated %2 is not newer.</source>
        <translation>Utilisation du yt-dlp intégré %1&#xa0;: le %2 mis à jour n&apos;est pas plus récent.</translation>
    </message>
    <message>
        <source>Using the carried yt-dlp %1.</source>
        <translation>Utilisation du yt-dlp intégré %1.</translation>
    </message>
    <message>
        <source>could not create %1</source>
        <translation>impossible de créer %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of its own (a link?): remove it, and an update makes it anew</source>
        <translation>%1 n&apos;est pas un dossier à part entière (un lien&#xa0;?)&#xa0;: supprimez-le, et une mise à jour le recréera</translation>
    </message>
    <message>
        <source>another Kestrow is updating yt-dlp</source>
        <translation>une autre instance de Kestrow met à jour yt-dlp</translation>
    </message>
    <message>
        <source>could not create a folder in %1</source>
        <translation>impossible de créer un dossier dans %1</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>impossible de remplacer %1</translation>
    </message>
    <message>
        <source>could not move the new yt-dlp to %1</source>
        <translation>impossible de déplacer le nouveau yt-dlp vers %1</translation>
    </message>
    <message>
        <source>could not read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>the signed sums name no single %1</source>
        <translation>les sommes de contrôle signées ne contiennent pas exactement une entrée pour %1</translation>
    </message>
    <message>
        <source>the SHA-256 of %1 does not match the signed sums</source>
        <translation>le SHA-256 de %1 ne correspond pas aux sommes de contrôle signées</translation>
    </message>
    <message>
        <source>yt-dlp is up to date (%1).</source>
        <translation>yt-dlp est à jour (%1).</translation>
    </message>
    <message>
        <source>yt-dlp updated to %1.</source>
        <translation>yt-dlp mis à jour vers %1.</translation>
    </message>
    <message>
        <source>yt-dlp update failed: %1</source>
        <translation>Échec de la mise à jour de yt-dlp&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 dépasse %2 octets</translation>
    </message>
    <message>
        <source>a web page came in place of %1</source>
        <translation>une page web est arrivée à la place de %1</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>could not fetch %1: %2</source>
        <translation>impossible de récupérer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 came incomplete (%2 of %3 bytes)</source>
        <translation>%1 est arrivé incomplet (%2 octets sur %3)</translation>
    </message>
    <message>
        <source>the release page named no latest release</source>
        <translation>la page des versions n&apos;indique aucune dernière version</translation>
    </message>
    <message>
        <source>the latest release has no version tag: %1</source>
        <translation>la dernière version n&apos;a pas d&apos;étiquette de version&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <source>Asking python3 for its version</source>
        <translation>La demande de version à python3</translation>
    </message>
    <message>
        <source>yt-dlp %1 does not support this system; its release notes stop it at %2</source>
        <translation>yt-dlp %1 ne prend pas en charge ce système&#xa0;; selon ses notes de version, la dernière version pour ce système est %2</translation>
    </message>
    <message>
        <source>python3 was not found, which runs yt-dlp</source>
        <translation>python3, qui exécute yt-dlp, est introuvable</translation>
    </message>
    <message>
        <source>the release holds no yt_dlp module</source>
        <translation>la version ne contient aucun module yt_dlp</translation>
    </message>
    <message>
        <source>the release holds no %1</source>
        <translation>la version ne contient pas %1</translation>
    </message>
    <message>
        <source>Unpacking failed: %1</source>
        <translation>Échec de la décompression&#xa0;: %1</translation>
    </message>
    <message>
        <source>could not write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>its YouTube solver needs %1, which the program&apos;s Deno cache does not hold</source>
        <translation>son solveur YouTube a besoin de %1, absent du cache Deno du programme</translation>
    </message>
    <message>
        <source>The new yt-dlp&apos;s test run</source>
        <translation>Le test du nouveau yt-dlp</translation>
    </message>
    <message>
        <source>the new yt-dlp names itself %1, not %2</source>
        <translation>le nouveau yt-dlp se présente comme %1, et non %2</translation>
    </message>
    <message>
        <source>Asking yt-dlp for its version</source>
        <translation>La demande de version à yt-dlp</translation>
    </message>
    <message>
        <source>yt-dlp publishes no build for this system</source>
        <translation>yt-dlp ne publie aucune version compilée pour ce système</translation>
    </message>
    <message>
        <source>the program holds no signing key</source>
        <translation>le programme ne contient aucune clé de signature</translation>
    </message>
    <message>
        <source>Checking for a newer yt-dlp...</source>
        <translation>Recherche d&apos;une version plus récente de yt-dlp...</translation>
    </message>
    <message>
        <source>yt-dlp %1 did not start here before; it is not installed again</source>
        <translation>yt-dlp %1 n&apos;a déjà pas pu démarrer ici&#xa0;; il n&apos;est pas réinstallé</translation>
    </message>
    <message>
        <source>Downloading yt-dlp %1...</source>
        <translation>Téléchargement de yt-dlp %1...</translation>
    </message>
    <message>
        <source>link in the archive: %1</source>
        <translation>lien symbolique dans l&apos;archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>unsafe member in the archive: %1</source>
        <translation>entrée non sûre dans l&apos;archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>the archive cannot be read</source>
        <translation>l&apos;archive est illisible</translation>
    </message>
    <message>
        <source>the archive is empty or damaged</source>
        <translation>l&apos;archive est vide ou endommagée</translation>
    </message>
    <message>
        <source>two members named %1 in the archive</source>
        <translation>deux entrées nommées %1 dans l&apos;archive</translation>
    </message>
    <message>
        <source>could not create a folder for %1 (%2)</source>
        <translation>impossible de créer un dossier pour %1 (%2)</translation>
    </message>
    <message>
        <source>unsafe or damaged member in the archive: %1</source>
        <translation>entrée non sûre ou endommagée dans l&apos;archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>could not read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>gpgv was not found, so the signature cannot be checked</source>
        <translation>gpgv est introuvable&#xa0;: la signature ne peut donc pas être vérifiée</translation>
    </message>
    <message>
        <source>the signing key kept in the program is damaged</source>
        <translation>la clé de signature intégrée au programme est endommagée</translation>
    </message>
    <message>
        <source>gpgv did not run: %1</source>
        <translation>gpgv n&apos;a pas pu s&apos;exécuter&#xa0;: %1</translation>
    </message>
    <message>
        <source>the signature does not match the sums file</source>
        <translation>la signature ne correspond pas au fichier des sommes de contrôle</translation>
    </message>
    <message>
        <source>the sums file is not signed by the yt-dlp signing key</source>
        <translation>le fichier des sommes de contrôle n&apos;est pas signé par la clé de signature de yt-dlp</translation>
    </message>
    <message>
        <source>the signature could not be verified (gpgv exit code %1)</source>
        <translation>la signature n&apos;a pas pu être vérifiée (code de sortie de gpgv&#xa0;: %1)</translation>
    </message>
    <message>
        <source>Compiling the release</source>
        <translation>La compilation de la version</translation>
    </message>
</context>
<context>
    <name>kestrow::DesktopNotice</name>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
</context>
<context>
    <name>kestrow::DoneNotifier</name>
    <message>
        <source>Notify when done</source>
        <extracomment>A check box: a desktop notification when the downloads end while the window is in the background.</extracomment>
        <translation>Avertir à la fin</translation>
    </message>
</context>
<context>
    <name>kestrow::DownloaderApp</name>
    <message>
        <source>Select download folder</source>
        <translation>Choisir le dossier de téléchargement</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Please enter a YouTube URL.</source>
        <translation>Veuillez saisir une URL YouTube.</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>The playlist could not be analyzed: %1</source>
        <translation>Impossible d&apos;analyser la playlist&#xa0;: %1</translation>
    </message>
    <message>
        <source>Source audio: %1 kbps</source>
        <translation>Audio source&#xa0;: %1 kbps</translation>
    </message>
    <message>
        <source>Source audio: unknown</source>
        <translation>Audio source&#xa0;: inconnu</translation>
    </message>
    <message>
        <source>Video formats: %1</source>
        <translation>Formats vidéo&#xa0;: %1</translation>
    </message>
    <message>
        <source>Audio formats: %1</source>
        <translation>Formats audio&#xa0;: %1</translation>
    </message>
    <message>
        <source>Analyze failed: %1</source>
        <translation>Échec de l&apos;analyse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Analyze failed</source>
        <translation>Échec de l&apos;analyse</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Please select a video format.</source>
        <translation>Veuillez choisir un format vidéo.</translation>
    </message>
    <message>
        <source>Paste &amp; Download</source>
        <translation>Coller &amp; télécharger</translation>
    </message>
    <message>
        <source>Clipboard does not contain text.</source>
        <translation>Le presse-papiers ne contient pas de texte.</translation>
    </message>
    <message>
        <source>Clipboard is empty.</source>
        <translation>Le presse-papiers est vide.</translation>
    </message>
    <message>
        <source>Video URL (Private URLs not supported)</source>
        <translation>URL de la vidéo (URL privées non prises en charge)</translation>
    </message>
    <message>
        <source>Video URL</source>
        <translation>URL de la vidéo</translation>
    </message>
    <message>
        <source>Saved path</source>
        <translation>Dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Download Type:</source>
        <translation>Type de téléchargement&#xa0;:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Download Type</source>
        <translation>Type de téléchargement</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>Meilleure qualité</translation>
    </message>
    <message>
        <source>Max 1080p</source>
        <translation>Max. 1080p</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>Audio output: the source&apos;s own audio stream, kept as it is.</extracomment>
        <translation>Original</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>Débit&#xa0;:</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>Audio bitrate: chosen from the source&apos;s own.</extracomment>
        <translation>Auto</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Already in the queue: %1</source>
        <translation>Déjà dans la file d’attente : %1</translation>
    </message>
    <message>
        <source>Not queued: %1</source>
        <translation>Non ajouté à la file : %1</translation>
    </message>
    <message>
        <source>Line %1 is not a link: %2</source>
        <translation>La ligne %1 n’est pas un lien : %2</translation>
    </message>
    <message>
        <source>Line %1 repeats a link given before: %2</source>
        <translation>La ligne %1 répète un lien déjà donné : %2</translation>
    </message>
    <message>
        <source>No link was found.</source>
        <translation>Aucun lien n’a été trouvé.</translation>
    </message>
    <message>
        <source>Add links from a file</source>
        <translation>Ajouter des liens depuis un fichier</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>From a file...</source>
        <translation>Depuis un fichier...</translation>
    </message>
    <message>
        <source>Add links from a file, one a line</source>
        <translation>Ajouter des liens depuis un fichier, un par ligne</translation>
    </message>
</context>
<context>
    <name>kestrow::EngineUpdate</name>
    <message>
        <source>Update yt-dlp</source>
        <translation>Mettre à jour yt-dlp</translation>
    </message>
    <message>
        <source>Checking for a newer yt-dlp...</source>
        <translation>Recherche d&apos;une version plus récente de yt-dlp...</translation>
    </message>
</context>
<context>
    <name>kestrow::FailureBar</name>
    <message>
        <source>What went wrong</source>
        <translation>Ce qui a échoué</translation>
    </message>
    <message>
        <source>What helps</source>
        <translation>Ce qui peut aider</translation>
    </message>
    <message>
        <source>Choose a cookie file...</source>
        <translation>Choisir un fichier de cookies...</translation>
    </message>
    <message>
        <source>Go on without cookies</source>
        <translation>Continuer sans cookies</translation>
    </message>
    <message>
        <source>Update the engine</source>
        <translation>Mettre à jour le moteur</translation>
    </message>
    <message>
        <source>Choose another format</source>
        <translation>Choisir un autre format</translation>
    </message>
    <message>
        <source>Choose another folder</source>
        <translation>Choisir un autre dossier</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Fichiers de cookies (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>Fichier de cookies</translation>
    </message>
    <message>
        <source>The cookie file was not put in place: %1</source>
        <translation>Le fichier de cookies n&apos;a pas été installé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cookie file in place: %1</source>
        <translation>Fichier de cookies installé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>kestrow::HistoryView</name>
    <message>
        <source>%1 (file missing)</source>
        <extracomment>A history entry whose saved file was deleted or moved since.</extracomment>
        <translation>%1 (fichier manquant)</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The history&apos;s column: when the job ended.</extracomment>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Saved as</source>
        <extracomment>The history&apos;s column: what the job saved, &quot;Video 1080p&quot;.</extracomment>
        <translation>Enregistré en</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Afficher dans le &amp;dossier</translation>
    </message>
    <message>
        <source>Download &amp;again</source>
        <translation>&amp;Télécharger à nouveau</translation>
    </message>
    <message>
        <source>&amp;Copy link</source>
        <translation>&amp;Copier le lien</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Vider...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>Impossible d’ouvrir %1.</translation>
    </message>
    <message>
        <source>Queued again: %1</source>
        <translation>Remis dans la file : %1</translation>
    </message>
    <message>
        <source>Already in the queue: %1</source>
        <translation>Déjà dans la file : %1</translation>
    </message>
    <message>
        <source>Could not queue %1 again.</source>
        <translation>Impossible de remettre %1 dans la file.</translation>
    </message>
    <message>
        <source>Clear the history</source>
        <translation>Vider l’historique</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n entries from the history? The saved files stay where they are.</source>
        <translation>
            <numerusform>Retirer %n entrée de l’historique ? Les fichiers enregistrés restent où ils sont.</numerusform>
            <numerusform>Retirer les %n entrées de l’historique ? Les fichiers enregistrés restent où ils sont.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::JobRunner</name>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Item %1 of %2</source>
        <translation>Élément %1 sur %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Échec du téléchargement&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>kestrow::LanguageChoice</name>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language list&apos;s first item: the language the system is set to.</extracomment>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>kestrow::PlaylistJobs</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message numerus="yes">
        <source>This will download %n items of &quot;%1&quot;. Go ahead?</source>
        <translation>
            <numerusform>%n élément de «&#xa0;%1&#xa0;» va être téléchargé. Continuer&#xa0;?</numerusform>
            <numerusform>%n éléments de «&#xa0;%1&#xa0;» vont être téléchargés. Continuer&#xa0;?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::PlaylistPanel</name>
    <message>
        <source>Download scope</source>
        <translation>Étendue du téléchargement</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>Éléments&#xa0;:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, or numbers and ranges such as 1-10,15</source>
        <translation>«&#xa0;%1&#xa0;», ou des numéros et des plages comme 1-10,15</translation>
    </message>
    <message>
        <source>Resolution for every item</source>
        <translation>Résolution pour tous les éléments</translation>
    </message>
    <message>
        <source>%1p or lower</source>
        <translation>Max. %1p</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Réessayer les échecs</translation>
    </message>
    <message>
        <source>This video</source>
        <translation>Cette vidéo</translation>
    </message>
    <message numerus="yes">
        <source>Whole playlist (%n items)</source>
        <translation>
            <numerusform>Toute la playlist (%n élément)</numerusform>
            <numerusform>Toute la playlist (%n éléments)</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %1 (%n items)</source>
        <translation>
            <numerusform>Playlist&#xa0;: %1 (%n élément)</numerusform>
            <numerusform>Playlist&#xa0;: %1 (%n éléments)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::QueueView</name>
    <message>
        <source>Could not open %1</source>
        <translation>Impossible d’ouvrir %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Tout annuler</translation>
    </message>
    <message>
        <source>At once:</source>
        <translation>En même temps :</translation>
    </message>
    <message>
        <source>Jobs at once</source>
        <translation>Tâches simultanées</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>File d’attente</translation>
    </message>
</context>
<context>
    <name>kestrow::SubtitleChoice</name>
    <message>
        <source>None offered</source>
        <translation>Aucun disponible</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>kestrow::SubtitleOption</name>
    <message>
        <source>Subtitles:</source>
        <translation>Sous-titres&#xa0;:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Subtitles note</source>
        <translation>Remarque sur les sous-titres</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the names of a list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Subtitles offered: %1</source>
        <translation>Sous-titres disponibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>No %1 subtitles in this video.</source>
        <translation>Aucun sous-titre %1 dans cette vidéo.</translation>
    </message>
    <message>
        <source>the source&apos;s own audio</source>
        <translation>l&apos;audio d&apos;origine</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>les fichiers %1</translation>
    </message>
    <message>
        <source>The subtitles are saved beside the file as .srt files: %1 cannot hold them.</source>
        <translation>Les sous-titres sont enregistrés à côté du fichier en .srt&#xa0;: impossible de les intégrer dans %1.</translation>
    </message>
</context>
</TS>
