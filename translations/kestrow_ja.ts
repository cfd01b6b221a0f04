<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BundledBinaries</name>
    <message>
        <source>%1 not found.</source>
        <translation>%1 が見つかりません。</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>%2 バイト中 %1 バイトしか書き込めませんでした</translation>
    </message>
    <message>
        <source>Process crashed (exception 0x%1)</source>
        <translation>プロセスがクラッシュしました（例外 0x%1）</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>終了コード %1</translation>
    </message>
    <message>
        <source>timed out after %1 s</source>
        <translation>%1 秒でタイムアウトしました</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>処理はキャンセルされました</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>%1 に書き込めません（%2）</translation>
    </message>
    <message>
        <source>could not make a lock file in %1</source>
        <translation>%1 にロックファイルを作成できませんでした</translation>
    </message>
    <message>
        <source>could not make %1 private</source>
        <translation>%1 のアクセス権を所有者のみに制限できませんでした</translation>
    </message>
    <message>
        <source>another instance holds %1.lock</source>
        <translation>別のインスタンスが %1.lock を使用中です</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 を書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>CookieFile</name>
    <message>
        <source>is empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>is not UTF-8 text (line %1)</source>
        <translation>UTF-8 テキストではありません（%1 行目）</translation>
    </message>
    <message>
        <source>is not a cookie file in the Netscape format (its first line must be &quot;%1&quot;)</source>
        <translation>Netscape 形式の Cookie ファイルではありません（1 行目は「%1」である必要があります）</translation>
    </message>
</context>
<context>
    <name>CookieSetup</name>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>フォルダー %1 を作成できません（%2）</translation>
    </message>
    <message>
        <source>a job is writing the cookie file just now; try again in a moment</source>
        <translation>実行中の処理が Cookie ファイルに書き込んでいます。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <source>there is a cookie file already: %1</source>
        <translation>Cookie ファイルが既にあります: %1</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 はファイルではありません</translation>
    </message>
    <message>
        <source>that is the cookie file itself</source>
        <translation>選択したファイルは現在の Cookie ファイルそのものです</translation>
    </message>
    <message>
        <source>%1 is too large to be a cookie file</source>
        <translation>%1 は Cookie ファイルとしては大きすぎます</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 は%2</translation>
    </message>
</context>
<context>
    <name>DoneNotice</name>
    <message>
        <source>Saved: %1</source>
        <translation>保存しました: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>保存できませんでした: %1</translation>
    </message>
    <message>
        <source>1 download finished</source>
        <translation>1 件のダウンロードが完了しました</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads finished</source>
        <translation>
            <numerusform>%n 件のダウンロードが完了しました</numerusform>
        </translation>
    </message>
    <message>
        <source>1 download failed</source>
        <translation>1 件のダウンロードが失敗しました</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads failed</source>
        <translation>
            <numerusform>%n 件のダウンロードが失敗しました</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>&quot;12 downloads finished, 1 failed&quot;: the two counts, each said in its own text.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n 件失敗</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <source>cookies.txt not found:
%1</source>
        <translation>cookies.txt が見つかりません:
%1</translation>
    </message>
    <message>
        <source>cookies.txt is not a file:
%1</source>
        <translation>cookies.txt はファイルではありません:
%1</translation>
    </message>
    <message>
        <source>Cookie jar is not available.</source>
        <translation>Cookie データを利用できません。</translation>
    </message>
    <message>
        <source>could not create the folder %1 (%2)</source>
        <translation>フォルダー %1 を作成できませんでした（%2）</translation>
    </message>
    <message>
        <source>Could not save cookies.txt: %1</source>
        <translation>cookies.txt を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>No %1 is installed yet: getting the current release.</source>
        <translation>%1 がまだインストールされていません。最新版を取得しています。</translation>
    </message>
    <message>
        <source>%1 is not installed, and the current release could not be installed: %2. Connect to the internet and start the job again.</source>
        <translation>%1 がインストールされておらず、最新版もインストールできませんでした: %2。インターネットに接続してから、もう一度実行してください。</translation>
    </message>
    <message>
        <source>%1 %2 was installed but cannot be found.</source>
        <translation>%1 %2 はインストールされましたが、見つかりません。</translation>
    </message>
    <message>
        <source>%1 %2 installed; this job runs it: %3</source>
        <translation>%1 %2 をインストールしました。この処理で使用します: %3</translation>
    </message>
    <message>
        <source>The updated %1 %2 did not start (%3); it is set aside, and the job runs again with the carried %1.</source>
        <translation>更新版の %1 %2 が起動しませんでした（%3）。これを使用対象から外し、同梱の %1 で処理をやり直します。</translation>
    </message>
    <message>
        <source>cookies.txt was left as it was, as the job was cancelled.</source>
        <translation>処理がキャンセルされたため、cookies.txt は変更していません。</translation>
    </message>
    <message>
        <source>Analyzing URL: %1</source>
        <translation>URL を解析中: %1</translation>
    </message>
    <message>
        <source>Platform: %1</source>
        <translation>プラットフォーム: %1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>タイトル: %1</translation>
    </message>
    <message>
        <source>Duration: %1:%2</source>
        <translation>再生時間: %1:%2</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %n items</source>
        <translation>
            <numerusform>プレイリスト: %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing the playlist: %1</source>
        <translation>プレイリストを解析中: %1</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %1, %n items</source>
        <translation>
            <numerusform>プレイリスト: %1（%n 件）</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not create the folder: %1 (%2)</source>
        <translation>フォルダーを作成できませんでした: %1（%2）</translation>
    </message>
    <message>
        <source>%1 returned exit code %2</source>
        <translation>%1 が終了コード %2 を返しました</translation>
    </message>
    <message>
        <source>%1 was taken: saved as %2</source>
        <translation>%1 は既に使われているため、%2 として保存しました</translation>
    </message>
    <message>
        <source>The playlist has no items.</source>
        <translation>プレイリストに項目がありません。</translation>
    </message>
    <message>
        <source>Item %1 of %2: %3</source>
        <translation>項目 %1/%2: %3</translation>
    </message>
    <message>
        <source>Item %1 is already saved in this folder: skipped.</source>
        <translation>項目 %1 はこのフォルダーに保存済みのため、スキップしました。</translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n items into %1</source>
        <translation>
            <numerusform>%n 件を %1 にダウンロードしています</numerusform>
        </translation>
    </message>
    <message>
        <source>No video format selected.</source>
        <translation>動画の形式が選択されていません。</translation>
    </message>
    <message>
        <source>Unsupported audio format: %1</source>
        <translation>サポートされていない音声形式です: %1</translation>
    </message>
    <message>
        <source>Converting audio with FFmpeg...</source>
        <translation>FFmpeg で音声を変換しています...</translation>
    </message>
    <message>
        <source>Merging video and audio with FFmpeg...</source>
        <translation>FFmpeg で動画と音声を結合しています...</translation>
    </message>
    <message>
        <source>%1 reported success, but the file it made could not be found.</source>
        <translation>%1 は成功を報告しましたが、作成されたファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Download completed: %1</source>
        <translation>ダウンロード完了: %1</translation>
    </message>
    <message>
        <source>The record of the items saved in this folder could not be read (%1): every item is fetched.</source>
        <translation>このフォルダーに保存済みの項目の記録を読み込めませんでした（%1）。すべての項目をダウンロードします。</translation>
    </message>
    <message>
        <source>Item %1 is saved but could not be recorded as saved (%2): the next run of the list fetches it again.</source>
        <translation>項目 %1 は保存されましたが、保存済みとして記録できませんでした（%2）。次回このリストを実行すると再度ダウンロードされます。</translation>
    </message>
    <message>
        <source>%1 was taken: saved as %2, with the files that go with it under the same name</source>
        <translation>%1 は既に使われているため、%2 として保存しました（付属するファイルも同じ名前で保存しました）</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1 not found.</source>
        <translation>%1 が見つかりません。</translation>
    </message>
    <message>
        <source>Could not create a private temporary folder: %1</source>
        <translation>専用の一時フォルダーを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>cookies.txt %1:
%2</source>
        <translation>cookies.txt は%1。
%2</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>読み取れません（%1）</translation>
    </message>
    <message>
        <source>could not be copied for %1 (%2, in %3)</source>
        <translation>%1 用にコピーできませんでした（%2、場所: %3）</translation>
    </message>
    <message>
        <source>the engine left no complete cookie jar</source>
        <translation>エンジンが完全な Cookie データを残しませんでした</translation>
    </message>
    <message>
        <source>No free name for %1 in %2</source>
        <translation>%2 に %1 用の空いているファイル名がありません</translation>
    </message>
    <message>
        <source>Could not save %1 (%2)</source>
        <translation>%1 を保存できませんでした（%2）</translation>
    </message>
    <message>
        <source>The download folder was deleted or moved: %1</source>
        <translation>ダウンロード先フォルダーが削除または移動されました: %1</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>%1 を起動できませんでした: %2</translation>
    </message>
    <message>
        <source>%1 ended unexpectedly: %2</source>
        <translation>%1 が予期せず終了しました: %2</translation>
    </message>
    <message>
        <source>%1 returned exit code %2</source>
        <translation>%1 が終了コード %2 を返しました</translation>
    </message>
    <message>
        <source>%1 gave no description of the link</source>
        <translation>%1 がこの URL の情報を返しませんでした</translation>
    </message>
    <message>
        <source>Could not create a private folder in %1: %2</source>
        <translation>%1 に専用フォルダーを作成できませんでした: %2</translation>
    </message>
    <message>
        <source>Could not copy the list&apos;s record of saved items for %1 (%2, in %3)</source>
        <translation>%1 用にリストの保存済み項目の記録をコピーできませんでした（%2、%3 内）</translation>
    </message>
</context>
<context>
    <name>EngineFailure</name>
    <message>
        <source>YouTube wants proof that you are a person before it hands out this video. A cookie file exported from a browser where you are signed in to YouTube usually helps; or try again later.</source>
        <translation>YouTube がこの動画を提供する前に、ロボットではないことの確認を求めています。YouTube にログインしているブラウザーからエクスポートした Cookie ファイルを使うと、たいてい解決します。または、しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Your saved sign-in has expired. Export a fresh cookie file from your browser (from a private window, then close that window).</source>
        <translation>保存されたログイン情報の有効期限が切れています。ブラウザーから新しい Cookie ファイルをエクスポートしてください（プライベートウィンドウからエクスポートし、その後そのウィンドウを閉じてください）。</translation>
    </message>
    <message>
        <source>This video is age-restricted and needs a signed-in account: choose a cookie file of an adult account.</source>
        <translation>この動画には年齢制限があり、ログインしたアカウントが必要です。成人のアカウントの Cookie ファイルを選択してください。</translation>
    </message>
    <message>
        <source>Only paying members of this channel can watch this: choose a cookie file of a member account.</source>
        <translation>このチャンネルの有料メンバーのみ視聴できます。メンバーのアカウントの Cookie ファイルを選択してください。</translation>
    </message>
    <message>
        <source>This video is private or no longer exists. Check the link; a cookie file helps only if you were given access to it.</source>
        <translation>この動画は非公開か、既に存在しません。URL を確認してください。Cookie ファイルが役立つのは、この動画へのアクセス権が付与されている場合のみです。</translation>
    </message>
    <message>
        <source>The uploader does not allow this video in your country.</source>
        <translation>アップロード者が、お住まいの国でのこの動画の視聴を許可していません。</translation>
    </message>
    <message>
        <source>This stream has not started yet. Try again when it starts.</source>
        <translation>このライブ配信はまだ始まっていません。開始後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>The site refused the download (HTTP 403). Updating the engine often helps; if not, a fresh cookie file may.</source>
        <translation>サイトがダウンロードを拒否しました（HTTP 403）。エンジンを更新すると解決することがよくあります。解決しない場合は、新しい Cookie ファイルをお試しください。</translation>
    </message>
    <message>
        <source>The site asked us to slow down (HTTP 429). Wait a while, then try again.</source>
        <translation>サイトからアクセスの頻度を下げるよう求められました（HTTP 429）。しばらく待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The site has nothing at this link (HTTP 404). Check the link.</source>
        <translation>この URL にはサイト上に何もありません（HTTP 404）。URL を確認してください。</translation>
    </message>
    <message>
        <source>A helper the engine needs for YouTube failed, so formats are missing. Updating the engine usually helps.</source>
        <translation>エンジンが YouTube 用に使う補助機能が失敗したため、形式を取得できませんでした。エンジンを更新すると、たいてい解決します。</translation>
    </message>
    <message>
        <source>This video has no version that matches your choice. Choose another resolution or format.</source>
        <translation>この動画には、選択内容に合うバージョンがありません。別の解像度または形式を選択してください。</translation>
    </message>
    <message>
        <source>The download engine does not know this link. Check the link; if it is right, the engine may be out of date for this site.</source>
        <translation>ダウンロードエンジンはこの URL に対応していません。URL を確認してください。正しい場合は、エンジンがこのサイトに対して古くなっている可能性があります。</translation>
    </message>
    <message>
        <source>The download engine failed on this link and may be out of date for this site: %1</source>
        <translation>ダウンロードエンジンがこの URL の処理に失敗しました。エンジンがこのサイトに対して古くなっている可能性があります: %1</translation>
    </message>
    <message>
        <source>The disk is full. Free some space, or choose another folder.</source>
        <translation>ディスクがいっぱいです。空き容量を増やすか、別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The disk holding the download folder is full: %1. Free some space, or choose another folder.</source>
        <translation>ダウンロード先フォルダーのあるディスクがいっぱいです: %1。空き容量を増やすか、別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The download folder cannot be written to. Choose another folder.</source>
        <translation>ダウンロード先フォルダーに書き込めません。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The download folder cannot be written to: %1. Choose another folder.</source>
        <translation>ダウンロード先フォルダーに書き込めません: %1。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of FFmpeg, which converts and merges, is missing. %1</source>
        <translation>変換と結合に使う、プログラム同梱の FFmpeg が見つかりません。%1</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of Deno, which the engine needs for YouTube, is missing. %1</source>
        <translation>エンジンが YouTube 用に必要とする、プログラム同梱の Deno が見つかりません。%1</translation>
    </message>
    <message>
        <source>Could not reach the site. Check your internet connection.</source>
        <translation>サイトに接続できませんでした。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>There is no cookie file yet. It belongs here: %1
Choose one exported from your browser, or go on without cookies.</source>
        <translation>Cookie ファイルがまだありません。配置場所: %1
ブラウザーからエクスポートしたファイルを選択するか、Cookie なしで続行してください。</translation>
    </message>
    <message>
        <source>Your saved sign-in has expired, so the site sees this job as signed out. Export a fresh cookie file from your browser if the job fails.</source>
        <translation>保存されたログイン情報の有効期限が切れているため、サイトはこの処理をログアウト状態として扱います。処理が失敗した場合は、ブラウザーから新しい Cookie ファイルをエクスポートしてください。</translation>
    </message>
    <message>
        <source>A helper the engine needs for YouTube failed, so some formats may be missing. Updating the engine usually helps.</source>
        <translation>エンジンが YouTube 用に使う補助機能が失敗したため、一部の形式を取得できていない可能性があります。エンジンを更新すると、たいてい解決します。</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of Deno is missing, so some YouTube formats may be missing. %1</source>
        <translation>プログラム同梱の Deno が見つからないため、YouTube の一部の形式を取得できない可能性があります。%1</translation>
    </message>
    <message>
        <source>Reinstall the program to get it back.</source>
        <translation>プログラムを再インストールすると復元できます。</translation>
    </message>
    <message>
        <source>Run ./scripts/run in the program&apos;s folder to get it back.</source>
        <translation>プログラムのフォルダーで ./scripts/run を実行すると復元できます。</translation>
    </message>
    <message>
        <source>The download folder&apos;s path is too long for this system to save a file in it: %1. Choose a folder with a shorter path.</source>
        <translation>ダウンロードフォルダーのパスが長すぎるため、このシステムではファイルを保存できません: %1。パスの短いフォルダーを選んでください。</translation>
    </message>
</context>
<context>
    <name>FormatChoice</name>
    <message>
        <source>video+audio</source>
        <translation>動画+音声</translation>
    </message>
    <message>
        <source>video only</source>
        <translation>動画のみ</translation>
    </message>
    <message>
        <source>ETA %1</source>
        <extracomment>The time a download still needs: &quot;ETA 3m 5s&quot;.</extracomment>
        <translation>残り %1</translation>
    </message>
</context>
<context>
    <name>Playlist</name>
    <message>
        <source>all</source>
        <extracomment>Typed in the items field for every item of a playlist: one word, no spaces.</extracomment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>The playlist has no items.</source>
        <translation>プレイリストに項目がありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an item number or a range such as 1-10. Write &quot;all&quot;, or numbers and ranges such as 1-10,15.</source>
        <extracomment>&quot;all&quot; is the word the items field takes for every item, as translated there.</extracomment>
        <translation>「%1」は項目番号でも、1-10 のような範囲でもありません。「すべて」と入力するか、1-10,15 のように番号と範囲を入力してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range: items are counted from 1, the smaller number first.</source>
        <translation>「%1」は正しい範囲ではありません。項目は 1 から数え、小さい番号を先に書きます。</translation>
    </message>
    <message numerus="yes">
        <source>The playlist has %n items; there is no item %1.</source>
        <translation>
            <numerusform>プレイリストは %n 件のため、項目 %1 はありません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 of %n items.</source>
        <translation>
            <numerusform>%n 件中 %1 件を保存しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n already saved in this folder, skipped.</source>
        <translation>
            <numerusform>%n 件はこのフォルダーに保存済みのため、スキップしました。</numerusform>
        </translation>
    </message>
    <message>
        <source> Failed: %1.</source>
        <translation>失敗した項目: %1。</translation>
    </message>
    <message>
        <source>Item %1 &quot;%2&quot; failed: %3</source>
        <translation>項目 %1「%2」が失敗しました: %3</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>the engine gave no reason</source>
        <translation>エンジンから理由が返されませんでした</translation>
    </message>
    <message>
        <source>the engine did not get to it</source>
        <translation>エンジンがこの項目まで処理しませんでした</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 はシンボリックリンクです</translation>
    </message>
    <message>
        <source>the engine named no id for it</source>
        <translation>エンジンがこの項目の ID を示しませんでした</translation>
    </message>
    <message>
        <source>another instance holds %1.lock</source>
        <translation>別のインスタンスが %1.lock を使用中です</translation>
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
        <translation>音声 (オリジナル)</translation>
    </message>
    <message>
        <source>%1 %2 kbps</source>
        <extracomment>What a queued job saves: &quot;MP3 192 kbps&quot;.</extracomment>
        <translation>%1 %2 kbps</translation>
    </message>
    <message>
        <source>Video %1p</source>
        <extracomment>What a queued job saves: &quot;Video 1080p&quot;.</extracomment>
        <translation>動画 %1p</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message numerus="yes">
        <source>Playlist, %n items</source>
        <translation>
            <numerusform>プレイリスト、%n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>開始しています...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>A job&apos;s end, with the sentence that says why.</extracomment>
        <translation>失敗: %1</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>How a screen reader reads a row: its title, what it saves, its state.</extracomment>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>it holds no list of entries</source>
        <translation>項目の一覧がありません</translation>
    </message>
    <message>
        <source>%1 could not be read (%2) nor moved aside</source>
        <translation>%1 を読めず (%2)、別名に移すこともできませんでした</translation>
    </message>
    <message>
        <source>The queue is not kept after the program ends: %1</source>
        <translation>プログラムの終了後、キューは保持されません: %1</translation>
    </message>
    <message>
        <source>Another Kestrow keeps the queue: the jobs queued in this window are not kept after it closes.</source>
        <translation>別の Kestrow がキューを保持しています: このウィンドウで追加した処理は、閉じた後は保持されません。</translation>
    </message>
    <message>
        <source>The queue file %1 could not be read (%2); it is left as it is, and this queue is not kept after the program ends.</source>
        <translation>キューのファイル %1 を読めませんでした (%2)。ファイルはそのままにし、このキューはプログラムの終了後は保持されません。</translation>
    </message>
    <message>
        <source>The queue file could not be read (%1): it was moved aside as %2, and the queue starts empty.</source>
        <translation>キューのファイルを読めませんでした (%1): %2 として別に移し、キューは空から始まります。</translation>
    </message>
    <message numerus="yes">
        <source>Unfinished jobs of the queue started anew after the program ended: %n</source>
        <translation>
            <numerusform>プログラムの終了後、最初からやり直すキューの未完了の処理: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The queue could not be saved: %1</source>
        <translation>キューを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2); it is left as it is, and this window&apos;s history is not kept after it closes.</source>
        <translation>履歴のファイル %1 を読めませんでした (%2)。ファイルはそのままにし、このウィンドウの履歴は閉じた後は保持されません。</translation>
    </message>
    <message>
        <source>The history file could not be read (%1): it was moved aside as %2, and the history starts empty.</source>
        <translation>履歴のファイルを読めませんでした (%1): %2 として別に移し、履歴は空から始まります。</translation>
    </message>
    <message>
        <source>file missing</source>
        <extracomment>A history entry whose saved file was deleted or moved since.</extracomment>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>The history file could not be read (%1): it was moved aside as %2.</source>
        <translation>履歴のファイルを読めませんでした (%1): %2 として別に移しました。</translation>
    </message>
    <message>
        <source>The history could not be saved: %1</source>
        <translation>履歴を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The queue file could not be read (%1): it was moved aside as %2.</source>
        <translation>キューのファイルを読めませんでした (%1): %2 として別に移しました。</translation>
    </message>
    <message>
        <source>No video format was found for this link.</source>
        <translation>このリンクの動画形式が見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not create the settings folder: %1</source>
        <translation>設定フォルダーを作成できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1（自動生成）</translation>
    </message>
    <message>
        <source>Subtitles: %1, embedded in the file.</source>
        <translation>字幕: %1（ファイルに埋め込みます）。</translation>
    </message>
    <message>
        <source>Subtitles: %1, saved beside the file as .srt: this audio format cannot hold them.</source>
        <translation>字幕: %1（この音声形式には字幕を含められないため、.srt としてファイルと同じ場所に保存します）。</translation>
    </message>
    <message>
        <source>No %1 subtitles in this video; it is saved without them.</source>
        <translation>この動画には%1の字幕がないため、字幕なしで保存します。</translation>
    </message>
    <message>
        <source>Subtitles embedded: %1, from %2, in %3</source>
        <translation>字幕を埋め込みました: %1（%2 から %3 へ）</translation>
    </message>
    <message>
        <source>The %1 subtitles were fetched but not kept.</source>
        <translation>%1の字幕は取得しましたが、保持されませんでした。</translation>
    </message>
    <message>
        <source>Subtitles saved: %1</source>
        <translation>字幕を保存しました: %1</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Using the yt-dlp placed at %1; an updated yt-dlp is never used in its place.</source>
        <translation>%1 に配置された yt-dlp を使用します。更新版の yt-dlp がこれに代わって使われることはありません。</translation>
    </message>
    <message>
        <source>Using the updated yt-dlp %1: newer than the carried %2.</source>
        <translation>同梱の %2 より新しいため、更新版の yt-dlp %1 を使用します。</translation>
    </message>
    <message>
        <source>Using the updated yt-dlp %1: the program carries no yt-dlp of its own.</source>
        <translation>プログラムに yt-dlp が同梱されていないため、更新版の yt-dlp %1 を使用します。</translation>
    </message>
    <message>
        <source>Using the yt-dlp found on PATH, %1: the program&apos;s own yt-dlp was not found.</source>
        <translation>プログラム同梱の yt-dlp が見つからないため、PATH 上の yt-dlp（%1）を使用します。</translation>
    </message>
    <message>
        <source>Using the carried yt-dlp %1: the updated %2 is not newer.</source>
        <translation>更新版の %2 は新しくないため、同梱の yt-dlp %1 を使用します。</translation>
    </message>
    <message>
        <source>Using the carried yt-dlp %1.</source>
        <translation>同梱の yt-dlp %1 を使用します。</translation>
    </message>
    <message>
        <source>could not create %1</source>
        <translation>%1 を作成できませんでした</translation>
    </message>
    <message>
        <source>%1 is not a folder of its own (a link?): remove it, and an update makes it anew</source>
        <translation>%1 は独立したフォルダーではありません（シンボリックリンク？）。削除すると、次の更新時に作り直されます</translation>
    </message>
    <message>
        <source>another Kestrow is updating yt-dlp</source>
        <translation>別の Kestrow が yt-dlp を更新中です</translation>
    </message>
    <message>
        <source>could not create a folder in %1</source>
        <translation>%1 にフォルダーを作成できませんでした</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>%1 を置き換えられませんでした</translation>
    </message>
    <message>
        <source>could not move the new yt-dlp to %1</source>
        <translation>新しい yt-dlp を %1 に移動できませんでした</translation>
    </message>
    <message>
        <source>could not read %1</source>
        <translation>%1 を読み取れませんでした</translation>
    </message>
    <message>
        <source>the signed sums name no single %1</source>
        <translation>署名付きチェックサムファイルに %1 のエントリがないか、複数あります</translation>
    </message>
    <message>
        <source>the SHA-256 of %1 does not match the signed sums</source>
        <translation>%1 の SHA-256 が署名付きチェックサムと一致しません</translation>
    </message>
    <message>
        <source>yt-dlp is up to date (%1).</source>
        <translation>yt-dlp は最新です（%1）。</translation>
    </message>
    <message>
        <source>yt-dlp updated to %1.</source>
        <translation>yt-dlp を %1 に更新しました。</translation>
    </message>
    <message>
        <source>yt-dlp update failed: %1</source>
        <translation>yt-dlp を更新できませんでした: %1</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>%1 が %2 バイトを超えています</translation>
    </message>
    <message>
        <source>a web page came in place of %1</source>
        <translation>%1 の代わりに Web ページが返されました</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>could not fetch %1: %2</source>
        <translation>%1 を取得できませんでした: %2</translation>
    </message>
    <message>
        <source>%1 came incomplete (%2 of %3 bytes)</source>
        <translation>%1 が不完全です（%3 バイト中 %2 バイト）</translation>
    </message>
    <message>
        <source>the release page named no latest release</source>
        <translation>リリースページに最新リリースが示されていません</translation>
    </message>
    <message>
        <source>the latest release has no version tag: %1</source>
        <translation>最新リリースにバージョンタグがありません: %1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 に失敗しました: %2</translation>
    </message>
    <message>
        <source>Asking python3 for its version</source>
        <translation>python3 のバージョン確認</translation>
    </message>
    <message>
        <source>yt-dlp %1 does not support this system; its release notes stop it at %2</source>
        <translation>yt-dlp %1 はこのシステムに対応していません。リリース情報によると、このシステムで使えるのは %2 までです</translation>
    </message>
    <message>
        <source>python3 was not found, which runs yt-dlp</source>
        <translation>yt-dlp の実行に必要な python3 が見つかりません</translation>
    </message>
    <message>
        <source>the release holds no yt_dlp module</source>
        <translation>リリースに yt_dlp モジュールが含まれていません</translation>
    </message>
    <message>
        <source>the release holds no %1</source>
        <translation>リリースに %1 が含まれていません</translation>
    </message>
    <message>
        <source>Unpacking failed: %1</source>
        <translation>展開に失敗しました: %1</translation>
    </message>
    <message>
        <source>could not write %1</source>
        <translation>%1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>its YouTube solver needs %1, which the program&apos;s Deno cache does not hold</source>
        <translation>YouTube 用のソルバーに %1 が必要ですが、プログラムの Deno キャッシュにありません</translation>
    </message>
    <message>
        <source>The new yt-dlp&apos;s test run</source>
        <translation>新しい yt-dlp のテスト実行</translation>
    </message>
    <message>
        <source>the new yt-dlp names itself %1, not %2</source>
        <translation>新しい yt-dlp のバージョン表示が %2 ではなく %1 です</translation>
    </message>
    <message>
        <source>Asking yt-dlp for its version</source>
        <translation>yt-dlp のバージョン確認</translation>
    </message>
    <message>
        <source>yt-dlp publishes no build for this system</source>
        <translation>yt-dlp はこのシステム向けのビルドを公開していません</translation>
    </message>
    <message>
        <source>the program holds no signing key</source>
        <translation>プログラムに署名鍵がありません</translation>
    </message>
    <message>
        <source>Checking for a newer yt-dlp...</source>
        <translation>yt-dlp の新しいバージョンを確認しています...</translation>
    </message>
    <message>
        <source>yt-dlp %1 did not start here before; it is not installed again</source>
        <translation>yt-dlp %1 は以前この環境で起動しなかったため、再インストールしません</translation>
    </message>
    <message>
        <source>Downloading yt-dlp %1...</source>
        <translation>yt-dlp %1 をダウンロードしています...</translation>
    </message>
    <message>
        <source>link in the archive: %1</source>
        <translation>アーカイブ内にシンボリックリンクがあります: %1</translation>
    </message>
    <message>
        <source>unsafe member in the archive: %1</source>
        <translation>アーカイブ内に安全でないエントリがあります: %1</translation>
    </message>
    <message>
        <source>the archive cannot be read</source>
        <translation>アーカイブを読み取れません</translation>
    </message>
    <message>
        <source>the archive is empty or damaged</source>
        <translation>アーカイブが空か、破損しています</translation>
    </message>
    <message>
        <source>two members named %1 in the archive</source>
        <translation>アーカイブ内に %1 という名前のエントリが 2 つあります</translation>
    </message>
    <message>
        <source>could not create a folder for %1 (%2)</source>
        <translation>%1 用のフォルダーを作成できませんでした（%2）</translation>
    </message>
    <message>
        <source>unsafe or damaged member in the archive: %1</source>
        <translation>アーカイブ内に安全でないか破損したエントリがあります: %1</translation>
    </message>
    <message>
        <source>could not read %1: %2</source>
        <translation>%1 を読み取れませんでした: %2</translation>
    </message>
    <message>
        <source>gpgv was not found, so the signature cannot be checked</source>
        <translation>gpgv が見つからないため、署名を検証できません</translation>
    </message>
    <message>
        <source>the signing key kept in the program is damaged</source>
        <translation>プログラム内の署名鍵が破損しています</translation>
    </message>
    <message>
        <source>gpgv did not run: %1</source>
        <translation>gpgv を実行できませんでした: %1</translation>
    </message>
    <message>
        <source>the signature does not match the sums file</source>
        <translation>署名がチェックサムファイルと一致しません</translation>
    </message>
    <message>
        <source>the sums file is not signed by the yt-dlp signing key</source>
        <translation>チェックサムファイルが yt-dlp の署名鍵で署名されていません</translation>
    </message>
    <message>
        <source>the signature could not be verified (gpgv exit code %1)</source>
        <translation>署名を検証できませんでした（gpgv 終了コード %1）</translation>
    </message>
    <message>
        <source>Compiling the release</source>
        <translation>リリースのコンパイル</translation>
    </message>
</context>
<context>
    <name>kestrow::DesktopNotice</name>
    <message>
        <source>Show in folder</source>
        <translation>フォルダーで表示</translation>
    </message>
</context>
<context>
    <name>kestrow::DoneNotifier</name>
    <message>
        <source>Notify when done</source>
        <extracomment>A check box: a desktop notification when the downloads end while the window is in the background.</extracomment>
        <translation>完了時に通知</translation>
    </message>
</context>
<context>
    <name>kestrow::DownloaderApp</name>
    <message>
        <source>Select download folder</source>
        <translation>ダウンロード先フォルダーの選択</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>Please enter a YouTube URL.</source>
        <translation>YouTube の URL を入力してください。</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>解析</translation>
    </message>
    <message>
        <source>The playlist could not be analyzed: %1</source>
        <translation>プレイリストを解析できませんでした: %1</translation>
    </message>
    <message>
        <source>Source audio: %1 kbps</source>
        <translation>元の音声: %1 kbps</translation>
    </message>
    <message>
        <source>Source audio: unknown</source>
        <translation>元の音声: 不明</translation>
    </message>
    <message>
        <source>Video formats: %1</source>
        <translation>動画の形式: %1</translation>
    </message>
    <message>
        <source>Audio formats: %1</source>
        <translation>音声の形式: %1</translation>
    </message>
    <message>
        <source>Analyze failed: %1</source>
        <translation>解析に失敗しました: %1</translation>
    </message>
    <message>
        <source>Analyze failed</source>
        <translation>解析に失敗しました</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Please select a video format.</source>
        <translation>動画の形式を選択してください。</translation>
    </message>
    <message>
        <source>Paste &amp; Download</source>
        <translation>貼り付けてダウンロード</translation>
    </message>
    <message>
        <source>Clipboard does not contain text.</source>
        <translation>クリップボードにテキストがありません。</translation>
    </message>
    <message>
        <source>Clipboard is empty.</source>
        <translation>クリップボードが空です。</translation>
    </message>
    <message>
        <source>Video URL (Private URLs not supported)</source>
        <translation>動画の URL（非公開動画には対応していません）</translation>
    </message>
    <message>
        <source>Video URL</source>
        <translation>動画の URL</translation>
    </message>
    <message>
        <source>Saved path</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Download Type:</source>
        <translation>ダウンロードの種類:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Download Type</source>
        <translation>ダウンロードの種類</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>画質:</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>最高画質</translation>
    </message>
    <message>
        <source>Max 1080p</source>
        <translation>最大 1080p</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>出力:</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>Audio output: the source&apos;s own audio stream, kept as it is.</extracomment>
        <translation>元の音声</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>ビットレート:</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>Audio bitrate: chosen from the source&apos;s own.</extracomment>
        <translation>自動</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>ビットレート</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
    <message>
        <source>Already in the queue: %1</source>
        <translation>すでにキューにあります: %1</translation>
    </message>
    <message>
        <source>Not queued: %1</source>
        <translation>キューに追加されませんでした: %1</translation>
    </message>
    <message>
        <source>Line %1 is not a link: %2</source>
        <translation>%1 行目はリンクではありません: %2</translation>
    </message>
    <message>
        <source>Line %1 repeats a link given before: %2</source>
        <translation>%1 行目は前に指定したリンクの繰り返しです: %2</translation>
    </message>
    <message>
        <source>No link was found.</source>
        <translation>リンクが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Add links from a file</source>
        <translation>ファイルからリンクを追加</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>テキストファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>%1 を読み込めませんでした</translation>
    </message>
    <message>
        <source>From a file...</source>
        <translation>ファイルから...</translation>
    </message>
    <message>
        <source>Add links from a file, one a line</source>
        <translation>ファイルからリンクを追加（1 行に 1 つ）</translation>
    </message>
</context>
<context>
    <name>kestrow::EngineUpdate</name>
    <message>
        <source>Update yt-dlp</source>
        <translation>yt-dlp を更新</translation>
    </message>
    <message>
        <source>Checking for a newer yt-dlp...</source>
        <translation>yt-dlp の新しいバージョンを確認しています...</translation>
    </message>
</context>
<context>
    <name>kestrow::FailureBar</name>
    <message>
        <source>What went wrong</source>
        <translation>問題の内容</translation>
    </message>
    <message>
        <source>What helps</source>
        <translation>解決方法</translation>
    </message>
    <message>
        <source>Choose a cookie file...</source>
        <translation>Cookie ファイルを選択...</translation>
    </message>
    <message>
        <source>Go on without cookies</source>
        <translation>Cookie なしで続行</translation>
    </message>
    <message>
        <source>Update the engine</source>
        <translation>エンジンを更新</translation>
    </message>
    <message>
        <source>Choose another format</source>
        <translation>別の形式を選択</translation>
    </message>
    <message>
        <source>Choose another folder</source>
        <translation>別のフォルダーを選択</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>Cookie ファイル (*.txt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>Cookie ファイル</translation>
    </message>
    <message>
        <source>The cookie file was not put in place: %1</source>
        <translation>Cookie ファイルを配置できませんでした: %1</translation>
    </message>
    <message>
        <source>Cookie file in place: %1</source>
        <translation>Cookie ファイルを配置しました: %1</translation>
    </message>
</context>
<context>
    <name>kestrow::HistoryView</name>
    <message>
        <source>%1 (file missing)</source>
        <extracomment>A history entry whose saved file was deleted or moved since.</extracomment>
        <translation>%1（ファイルがありません）</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The history&apos;s column: when the job ended.</extracomment>
        <translation>日時</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Saved as</source>
        <extracomment>The history&apos;s column: what the job saved, &quot;Video 1080p&quot;.</extracomment>
        <translation>保存形式</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>フォルダーで表示(&amp;F)</translation>
    </message>
    <message>
        <source>Download &amp;again</source>
        <translation>再ダウンロード(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Copy link</source>
        <translation>リンクをコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>すべて消去(&amp;L)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>%1 を開けませんでした。</translation>
    </message>
    <message>
        <source>Queued again: %1</source>
        <translation>再びキューに追加しました: %1</translation>
    </message>
    <message>
        <source>Already in the queue: %1</source>
        <translation>すでにキューにあります: %1</translation>
    </message>
    <message>
        <source>Could not queue %1 again.</source>
        <translation>%1 を再びキューに追加できませんでした。</translation>
    </message>
    <message>
        <source>Clear the history</source>
        <translation>履歴を消去</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n entries from the history? The saved files stay where they are.</source>
        <translation>
            <numerusform>履歴から %n 件すべてを削除しますか？保存したファイルはそのまま残ります。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::JobRunner</name>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
    <message>
        <source>Item %1 of %2</source>
        <translation>項目 %1/%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>ダウンロードに失敗しました: %1</translation>
    </message>
</context>
<context>
    <name>kestrow::LanguageChoice</name>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language list&apos;s first item: the language the system is set to.</extracomment>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>kestrow::PlaylistJobs</name>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message numerus="yes">
        <source>This will download %n items of &quot;%1&quot;. Go ahead?</source>
        <translation>
            <numerusform>「%1」の %n 件をダウンロードします。続行しますか？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::PlaylistPanel</name>
    <message>
        <source>Download scope</source>
        <translation>ダウンロード範囲</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>項目:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, or numbers and ranges such as 1-10,15</source>
        <translation>「%1」、または 1-10,15 のような番号と範囲</translation>
    </message>
    <message>
        <source>Resolution for every item</source>
        <translation>全項目の解像度</translation>
    </message>
    <message>
        <source>%1p or lower</source>
        <translation>%1p 以下</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>失敗分を再試行</translation>
    </message>
    <message>
        <source>This video</source>
        <translation>この動画のみ</translation>
    </message>
    <message numerus="yes">
        <source>Whole playlist (%n items)</source>
        <translation>
            <numerusform>プレイリスト全体（%n 件）</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %1 (%n items)</source>
        <translation>
            <numerusform>プレイリスト: %1（%n 件）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::QueueView</name>
    <message>
        <source>Could not open %1</source>
        <translation>%1 を開けませんでした</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>フォルダーで表示</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>すべてキャンセル</translation>
    </message>
    <message>
        <source>At once:</source>
        <translation>同時実行:</translation>
    </message>
    <message>
        <source>Jobs at once</source>
        <translation>同時実行するジョブ数</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>キュー</translation>
    </message>
</context>
<context>
    <name>kestrow::SubtitleChoice</name>
    <message>
        <source>None offered</source>
        <translation>利用可能な字幕なし</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>kestrow::SubtitleOption</name>
    <message>
        <source>Subtitles:</source>
        <translation>字幕:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Subtitles note</source>
        <translation>字幕についての注意</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the names of a list.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>Subtitles offered: %1</source>
        <translation>利用可能な字幕: %1</translation>
    </message>
    <message>
        <source>No %1 subtitles in this video.</source>
        <translation>この動画には%1の字幕がありません。</translation>
    </message>
    <message>
        <source>the source&apos;s own audio</source>
        <translation>元の音声</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 ファイル</translation>
    </message>
    <message>
        <source>The subtitles are saved beside the file as .srt files: %1 cannot hold them.</source>
        <translation>%1には字幕を含められないため、字幕は .srt ファイルとしてファイルと同じ場所に保存されます。</translation>
    </message>
</context>
</TS>
