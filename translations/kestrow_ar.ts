<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>BundledBinaries</name>
    <message>
        <source>%1 not found.</source>
        <translation>لم يُعثر على %1.</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>تعذّرت كتابة %1 فقط من أصل %2 بايت</translation>
    </message>
    <message>
        <source>Process crashed (exception 0x%1)</source>
        <translation>تعطّلت العملية (الاستثناء 0x%1)</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <translation>رمز الخروج %1</translation>
    </message>
    <message>
        <source>timed out after %1 s</source>
        <translation>انتهت المهلة بعد %1 ث</translation>
    </message>
    <message>
        <source>the job was cancelled</source>
        <translation>أُلغيت المهمة</translation>
    </message>
    <message>
        <source>%1 cannot be written (%2)</source>
        <translation>تتعذّر الكتابة إلى %1 (%2)</translation>
    </message>
    <message>
        <source>could not make a lock file in %1</source>
        <translation>تعذّر إنشاء ملف قفل في %1</translation>
    </message>
    <message>
        <source>could not make %1 private</source>
        <translation>تعذّر جعل %1 متاحًا للمالك وحده</translation>
    </message>
    <message>
        <source>another instance holds %1.lock</source>
        <translation>نسخة أخرى من البرنامج تحتجز %1.lock</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>تعذّرت كتابة %1</translation>
    </message>
</context>
<context>
    <name>CookieFile</name>
    <message>
        <source>is empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>is not UTF-8 text (line %1)</source>
        <translation>ليس نصًا بترميز UTF-8 (السطر %1)</translation>
    </message>
    <message>
        <source>is not a cookie file in the Netscape format (its first line must be &quot;%1&quot;)</source>
        <translation>ليس ملف تعريف ارتباط بتنسيق Netscape (يجب أن يكون سطره الأول &quot;%1&quot;)</translation>
    </message>
</context>
<context>
    <name>CookieSetup</name>
    <message>
        <source>the folder %1 cannot be made (%2)</source>
        <translation>يتعذّر إنشاء المجلد %1 (%2)</translation>
    </message>
    <message>
        <source>a job is writing the cookie file just now; try again in a moment</source>
        <translation>إحدى المهام تكتب ملف تعريف الارتباط الآن؛ أعد المحاولة بعد لحظات</translation>
    </message>
    <message>
        <source>there is a cookie file already: %1</source>
        <translation>يوجد ملف تعريف ارتباط بالفعل: %1</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 ليس ملفًا</translation>
    </message>
    <message>
        <source>that is the cookie file itself</source>
        <translation>هذا هو ملف تعريف الارتباط نفسه</translation>
    </message>
    <message>
        <source>%1 is too large to be a cookie file</source>
        <translation>%1 أكبر من أن يكون ملف تعريف ارتباط</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>الملف %1 %2</translation>
    </message>
</context>
<context>
    <name>DoneNotice</name>
    <message>
        <source>Saved: %1</source>
        <translation>تم الحفظ: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>لم يُحفظ: %1</translation>
    </message>
    <message>
        <source>1 download finished</source>
        <translation>اكتمل تنزيل واحد</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads finished</source>
        <translation>
            <numerusform>لم يكتمل أي تنزيل (%n)</numerusform>
            <numerusform>اكتمل تنزيل واحد (%n)</numerusform>
            <numerusform>اكتمل تنزيلان (%n)</numerusform>
            <numerusform>اكتملت %n تنزيلات</numerusform>
            <numerusform>اكتمل %n تنزيلًا</numerusform>
            <numerusform>اكتمل %n تنزيل</numerusform>
        </translation>
    </message>
    <message>
        <source>1 download failed</source>
        <translation>فشل تنزيل واحد</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads failed</source>
        <translation>
            <numerusform>لم يفشل أي تنزيل (%n)</numerusform>
            <numerusform>فشل تنزيل واحد (%n)</numerusform>
            <numerusform>فشل تنزيلان (%n)</numerusform>
            <numerusform>فشلت %n تنزيلات</numerusform>
            <numerusform>فشل %n تنزيلًا</numerusform>
            <numerusform>فشل %n تنزيل</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>&quot;12 downloads finished, 1 failed&quot;: the two counts, each said in its own text.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>لم يفشل أي منها (%n)</numerusform>
            <numerusform>فشل واحد (%n)</numerusform>
            <numerusform>فشل اثنان (%n)</numerusform>
            <numerusform>فشلت %n</numerusform>
            <numerusform>فشل %n</numerusform>
            <numerusform>فشل %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <source>cookies.txt not found:
%1</source>
        <translation>لم يُعثر على cookies.txt:
%1</translation>
    </message>
    <message>
        <source>cookies.txt is not a file:
%1</source>
        <translation>cookies.txt ليس ملفًا:
%1</translation>
    </message>
    <message>
        <source>Cookie jar is not available.</source>
        <translation>مخزن ملفات تعريف الارتباط غير متاح.</translation>
    </message>
    <message>
        <source>could not create the folder %1 (%2)</source>
        <translation>تعذّر إنشاء المجلد %1 (%2)</translation>
    </message>
    <message>
        <source>Could not save cookies.txt: %1</source>
        <translation>تعذّر حفظ cookies.txt: %1</translation>
    </message>
    <message>
        <source>No %1 is installed yet: getting the current release.</source>
        <translation>لم يُثبَّت %1 بعد: جارٍ جلب الإصدار الحالي.</translation>
    </message>
    <message>
        <source>%1 is not installed, and the current release could not be installed: %2. Connect to the internet and start the job again.</source>
        <translation>%1 غير مثبَّت، وتعذّر تثبيت الإصدار الحالي: %2. اتصل بالإنترنت وابدأ المهمة من جديد.</translation>
    </message>
    <message>
        <source>%1 %2 was installed but cannot be found.</source>
        <translation>ثُبِّت %1 %2 لكن يتعذّر العثور عليه.</translation>
    </message>
    <message>
        <source>%1 %2 installed; this job runs it: %3</source>
        <translation>ثُبِّت %1 %2، وستشغّله هذه المهمة: %3</translation>
    </message>
    <message>
        <source>The updated %1 %2 did not start (%3); it is set aside, and the job runs again with the carried %1.</source>
        <translation>لم يبدأ %1 %2 المحدَّث (%3)؛ لذا نُحّي جانبًا، وتُشغَّل المهمة من جديد باستخدام %1 المضمَّن.</translation>
    </message>
    <message>
        <source>cookies.txt was left as it was, as the job was cancelled.</source>
        <translation>تُرك cookies.txt كما هو، لأن المهمة أُلغيت.</translation>
    </message>
    <message>
        <source>Analyzing URL: %1</source>
        <translation>جارٍ تحليل الرابط: %1</translation>
    </message>
    <message>
        <source>Platform: %1</source>
        <translation>المنصة: %1</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>العنوان: %1</translation>
    </message>
    <message>
        <source>Duration: %1:%2</source>
        <translation>المدة: %1:%2</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %n items</source>
        <translation>
            <numerusform>قائمة التشغيل: %n عنصر</numerusform>
            <numerusform>قائمة التشغيل: عنصر واحد</numerusform>
            <numerusform>قائمة التشغيل: عنصران</numerusform>
            <numerusform>قائمة التشغيل: %n عناصر</numerusform>
            <numerusform>قائمة التشغيل: %n عنصرًا</numerusform>
            <numerusform>قائمة التشغيل: %n عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Analyzing the playlist: %1</source>
        <translation>جارٍ تحليل قائمة التشغيل: %1</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %1, %n items</source>
        <translation>
            <numerusform>قائمة التشغيل: %1، %n عنصر</numerusform>
            <numerusform>قائمة التشغيل: %1، عنصر واحد</numerusform>
            <numerusform>قائمة التشغيل: %1، عنصران</numerusform>
            <numerusform>قائمة التشغيل: %1، %n عناصر</numerusform>
            <numerusform>قائمة التشغيل: %1، %n عنصرًا</numerusform>
            <numerusform>قائمة التشغيل: %1، %n عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not create the folder: %1 (%2)</source>
        <translation>تعذّر إنشاء المجلد: %1 (%2)</translation>
    </message>
    <message>
        <source>%1 returned exit code %2</source>
        <translation>أعاد %1 رمز الخروج %2</translation>
    </message>
    <message>
        <source>%1 was taken: saved as %2</source>
        <translation>الاسم %1 مستخدَم: حُفظ باسم %2</translation>
    </message>
    <message>
        <source>The playlist has no items.</source>
        <translation>لا تحتوي قائمة التشغيل على أي عناصر.</translation>
    </message>
    <message>
        <source>Item %1 of %2: %3</source>
        <translation>العنصر %1 من %2: %3</translation>
    </message>
    <message>
        <source>Item %1 is already saved in this folder: skipped.</source>
        <translation>العنصر %1 محفوظ بالفعل في هذا المجلد: تم تخطيه.</translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n items into %1</source>
        <translation>
            <numerusform>جارٍ تنزيل %n عنصر إلى %1</numerusform>
            <numerusform>جارٍ تنزيل عنصر واحد إلى %1</numerusform>
            <numerusform>جارٍ تنزيل عنصرين إلى %1</numerusform>
            <numerusform>جارٍ تنزيل %n عناصر إلى %1</numerusform>
            <numerusform>جارٍ تنزيل %n عنصرًا إلى %1</numerusform>
            <numerusform>جارٍ تنزيل %n عنصر إلى %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No video format selected.</source>
        <translation>لم يُحدَّد تنسيق فيديو.</translation>
    </message>
    <message>
        <source>Unsupported audio format: %1</source>
        <translation>تنسيق صوت غير مدعوم: %1</translation>
    </message>
    <message>
        <source>Converting audio with FFmpeg...</source>
        <translation>جارٍ تحويل الصوت باستخدام FFmpeg...</translation>
    </message>
    <message>
        <source>Merging video and audio with FFmpeg...</source>
        <translation>جارٍ دمج الفيديو والصوت باستخدام FFmpeg...</translation>
    </message>
    <message>
        <source>%1 reported success, but the file it made could not be found.</source>
        <translation>أفاد %1 بالنجاح، لكن تعذّر العثور على الملف الذي أنشأه.</translation>
    </message>
    <message>
        <source>Download completed: %1</source>
        <translation>اكتمل التنزيل: %1</translation>
    </message>
    <message>
        <source>The record of the items saved in this folder could not be read (%1): every item is fetched.</source>
        <translation>تعذرت قراءة سجل العناصر المحفوظة في هذا المجلد (%1): سيتم تنزيل كل العناصر.</translation>
    </message>
    <message>
        <source>Item %1 is saved but could not be recorded as saved (%2): the next run of the list fetches it again.</source>
        <translation>تم حفظ العنصر %1 لكن تعذر تسجيله كمحفوظ (%2): سيتم تنزيله مرة أخرى عند تشغيل القائمة في المرة القادمة.</translation>
    </message>
    <message>
        <source>%1 was taken: saved as %2, with the files that go with it under the same name</source>
        <translation>الاسم %1 مستخدَم: حُفظ باسم %2، ومعه الملفات المرافقة له بالاسم نفسه</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>%1 not found.</source>
        <translation>لم يُعثر على %1.</translation>
    </message>
    <message>
        <source>Could not create a private temporary folder: %1</source>
        <translation>تعذّر إنشاء مجلد مؤقت خاص: %1</translation>
    </message>
    <message>
        <source>cookies.txt %1:
%2</source>
        <translation>الملف cookies.txt %1:
%2</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>تتعذّر قراءته (%1)</translation>
    </message>
    <message>
        <source>could not be copied for %1 (%2, in %3)</source>
        <translation>تعذّر نسخه لاستخدام %1 (%2، في %3)</translation>
    </message>
    <message>
        <source>the engine left no complete cookie jar</source>
        <translation>لم يترك المحرك مخزن ملفات تعريف ارتباط مكتملًا</translation>
    </message>
    <message>
        <source>No free name for %1 in %2</source>
        <translation>لا يوجد اسم متاح لـ %1 في %2</translation>
    </message>
    <message>
        <source>Could not save %1 (%2)</source>
        <translation>تعذّر حفظ %1 (%2)</translation>
    </message>
    <message>
        <source>The download folder was deleted or moved: %1</source>
        <translation>حُذف مجلد التنزيل أو نُقل: %1</translation>
    </message>
    <message>
        <source>Could not start %1: %2</source>
        <translation>تعذّر تشغيل %1: %2</translation>
    </message>
    <message>
        <source>%1 ended unexpectedly: %2</source>
        <translation>انتهى %1 على نحو غير متوقع: %2</translation>
    </message>
    <message>
        <source>%1 returned exit code %2</source>
        <translation>أعاد %1 رمز الخروج %2</translation>
    </message>
    <message>
        <source>%1 gave no description of the link</source>
        <translation>لم يقدّم %1 وصفًا للرابط</translation>
    </message>
    <message>
        <source>Could not create a private folder in %1: %2</source>
        <translation>تعذّر إنشاء مجلد خاص في %1: %2</translation>
    </message>
    <message>
        <source>Could not copy the list&apos;s record of saved items for %1 (%2, in %3)</source>
        <translation>تعذر نسخ سجل العناصر المحفوظة في القائمة لـ %1 (%2، في %3)</translation>
    </message>
</context>
<context>
    <name>EngineFailure</name>
    <message>
        <source>YouTube wants proof that you are a person before it hands out this video. A cookie file exported from a browser where you are signed in to YouTube usually helps; or try again later.</source>
        <translation>يطلب YouTube التأكد من أنك لست روبوتًا قبل أن يتيح هذا الفيديو. عادةً ما يفيد ملف تعريف ارتباط مُصدَّر من متصفح سجّلت فيه الدخول إلى YouTube؛ أو أعد المحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>Your saved sign-in has expired. Export a fresh cookie file from your browser (from a private window, then close that window).</source>
        <translation>انتهت صلاحية تسجيل الدخول المحفوظ. صدِّر ملف تعريف ارتباط جديدًا من متصفحك (من نافذة خاصة، ثم أغلق تلك النافذة).</translation>
    </message>
    <message>
        <source>This video is age-restricted and needs a signed-in account: choose a cookie file of an adult account.</source>
        <translation>هذا الفيديو مقيَّد بحسب العمر ويتطلب تسجيل الدخول إلى حساب: اختر ملف تعريف ارتباط لحساب شخص بالغ.</translation>
    </message>
    <message>
        <source>Only paying members of this channel can watch this: choose a cookie file of a member account.</source>
        <translation>لا يمكن مشاهدة هذا المحتوى إلا للأعضاء المشتركين بمقابل في هذه القناة: اختر ملف تعريف ارتباط لحساب عضو.</translation>
    </message>
    <message>
        <source>This video is private or no longer exists. Check the link; a cookie file helps only if you were given access to it.</source>
        <translation>هذا الفيديو خاص أو لم يعد موجودًا. تحقّق من الرابط؛ لا يفيد ملف تعريف الارتباط إلا إذا مُنحت حق الوصول إليه.</translation>
    </message>
    <message>
        <source>The uploader does not allow this video in your country.</source>
        <translation>لا يسمح ناشر هذا الفيديو بعرضه في بلدك.</translation>
    </message>
    <message>
        <source>This stream has not started yet. Try again when it starts.</source>
        <translation>لم يبدأ هذا البث بعد. أعد المحاولة عند بدئه.</translation>
    </message>
    <message>
        <source>The site refused the download (HTTP 403). Updating the engine often helps; if not, a fresh cookie file may.</source>
        <translation>رفض الموقع التنزيل (HTTP 403). كثيرًا ما يفيد تحديث المحرك؛ وإن لم يُفد، فقد يفيد ملف تعريف ارتباط جديد.</translation>
    </message>
    <message>
        <source>The site asked us to slow down (HTTP 429). Wait a while, then try again.</source>
        <translation>طلب الموقع تقليل معدل الطلبات (HTTP 429). انتظر قليلًا، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>The site has nothing at this link (HTTP 404). Check the link.</source>
        <translation>لا يوجد شيء على هذا الرابط في الموقع (HTTP 404). تحقّق من الرابط.</translation>
    </message>
    <message>
        <source>A helper the engine needs for YouTube failed, so formats are missing. Updating the engine usually helps.</source>
        <translation>أخفق مكوّن مساعد يحتاجه المحرك لـ YouTube، ولذلك التنسيقات مفقودة. عادةً ما يفيد تحديث المحرك.</translation>
    </message>
    <message>
        <source>This video has no version that matches your choice. Choose another resolution or format.</source>
        <translation>لا يتوفر لهذا الفيديو إصدار يطابق اختيارك. اختر دقة أو تنسيقًا آخر.</translation>
    </message>
    <message>
        <source>The download engine does not know this link. Check the link; if it is right, the engine may be out of date for this site.</source>
        <translation>لا يتعرّف محرك التنزيل على هذا الرابط. تحقّق من الرابط؛ وإن كان صحيحًا، فقد يكون المحرك قديمًا بالنسبة إلى هذا الموقع.</translation>
    </message>
    <message>
        <source>The download engine failed on this link and may be out of date for this site: %1</source>
        <translation>أخفق محرك التنزيل مع هذا الرابط، وقد يكون قديمًا بالنسبة إلى هذا الموقع: %1</translation>
    </message>
    <message>
        <source>The disk is full. Free some space, or choose another folder.</source>
        <translation>القرص ممتلئ. حرّر بعض المساحة، أو اختر مجلدًا آخر.</translation>
    </message>
    <message>
        <source>The disk holding the download folder is full: %1. Free some space, or choose another folder.</source>
        <translation>القرص الذي يضم مجلد التنزيل ممتلئ: %1. حرّر بعض المساحة، أو اختر مجلدًا آخر.</translation>
    </message>
    <message>
        <source>The download folder cannot be written to. Choose another folder.</source>
        <translation>تتعذّر الكتابة في مجلد التنزيل. اختر مجلدًا آخر.</translation>
    </message>
    <message>
        <source>The download folder cannot be written to: %1. Choose another folder.</source>
        <translation>تتعذّر الكتابة في مجلد التنزيل: %1. اختر مجلدًا آخر.</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of FFmpeg, which converts and merges, is missing. %1</source>
        <translation>نسخة FFmpeg الخاصة بالبرنامج، التي تتولى التحويل والدمج، مفقودة. %1</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of Deno, which the engine needs for YouTube, is missing. %1</source>
        <translation>نسخة Deno الخاصة بالبرنامج، التي يحتاجها المحرك لـ YouTube، مفقودة. %1</translation>
    </message>
    <message>
        <source>Could not reach the site. Check your internet connection.</source>
        <translation>تعذّر الوصول إلى الموقع. تحقّق من اتصالك بالإنترنت.</translation>
    </message>
    <message>
        <source>There is no cookie file yet. It belongs here: %1
Choose one exported from your browser, or go on without cookies.</source>
        <translation>لا يوجد ملف تعريف ارتباط بعد. مكانه هنا: %1
اختر ملفًا مُصدَّرًا من متصفحك، أو تابع بدون ملفات تعريف الارتباط.</translation>
    </message>
    <message>
        <source>Your saved sign-in has expired, so the site sees this job as signed out. Export a fresh cookie file from your browser if the job fails.</source>
        <translation>انتهت صلاحية تسجيل الدخول المحفوظ، لذا يعامل الموقع هذه المهمة كأنها بلا تسجيل دخول. صدِّر ملف تعريف ارتباط جديدًا من متصفحك إذا أخفقت المهمة.</translation>
    </message>
    <message>
        <source>A helper the engine needs for YouTube failed, so some formats may be missing. Updating the engine usually helps.</source>
        <translation>أخفق مكوّن مساعد يحتاجه المحرك لـ YouTube، لذا قد تكون بعض التنسيقات مفقودة. عادةً ما يفيد تحديث المحرك.</translation>
    </message>
    <message>
        <source>The program&apos;s own copy of Deno is missing, so some YouTube formats may be missing. %1</source>
        <translation>نسخة Deno الخاصة بالبرنامج مفقودة، لذا قد تكون بعض تنسيقات YouTube مفقودة. %1</translation>
    </message>
    <message>
        <source>Reinstall the program to get it back.</source>
        <translation>أعد تثبيت البرنامج لاستعادتها.</translation>
    </message>
    <message>
        <source>Run ./scripts/run in the program&apos;s folder to get it back.</source>
        <translation>شغّل ./scripts/run في مجلد البرنامج لاستعادتها.</translation>
    </message>
    <message>
        <source>The download folder&apos;s path is too long for this system to save a file in it: %1. Choose a folder with a shorter path.</source>
        <translation>مسار مجلد التنزيل أطول من أن يحفظ هذا النظام ملفًا فيه: %1. اختر مجلدًا بمسار أقصر.</translation>
    </message>
</context>
<context>
    <name>FormatChoice</name>
    <message>
        <source>video+audio</source>
        <translation>فيديو+صوت</translation>
    </message>
    <message>
        <source>video only</source>
        <translation>فيديو فقط</translation>
    </message>
    <message>
        <source>ETA %1</source>
        <extracomment>The time a download still needs: &quot;ETA 3m 5s&quot;.</extracomment>
        <translation>المتبقي %1</translation>
    </message>
</context>
<context>
    <name>Playlist</name>
    <message>
        <source>all</source>
        <extracomment>Typed in the items field for every item of a playlist: one word, no spaces.</extracomment>
        <translation>الكل</translation>
    </message>
    <message>
        <source>The playlist has no items.</source>
        <translation>لا تحتوي قائمة التشغيل على أي عناصر.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an item number or a range such as 1-10. Write &quot;all&quot;, or numbers and ranges such as 1-10,15.</source>
        <extracomment>&quot;all&quot; is the word the items field takes for every item, as translated there.</extracomment>
        <translation>&quot;%1&quot; ليس رقم عنصر ولا نطاقًا مثل 1-10. اكتب &quot;الكل&quot;، أو أرقامًا ونطاقات مثل 1-10,15.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a range: items are counted from 1, the smaller number first.</source>
        <translation>&quot;%1&quot; ليس نطاقًا: تُرقَّم العناصر بدءًا من 1، ويُكتب الرقم الأصغر أولًا.</translation>
    </message>
    <message numerus="yes">
        <source>The playlist has %n items; there is no item %1.</source>
        <translation>
            <numerusform>تحتوي قائمة التشغيل على %n عنصر؛ ولا يوجد العنصر %1.</numerusform>
            <numerusform>تحتوي قائمة التشغيل على عنصر واحد؛ ولا يوجد العنصر %1.</numerusform>
            <numerusform>تحتوي قائمة التشغيل على عنصرين؛ ولا يوجد العنصر %1.</numerusform>
            <numerusform>تحتوي قائمة التشغيل على %n عناصر؛ ولا يوجد العنصر %1.</numerusform>
            <numerusform>تحتوي قائمة التشغيل على %n عنصرًا؛ ولا يوجد العنصر %1.</numerusform>
            <numerusform>تحتوي قائمة التشغيل على %n عنصر؛ ولا يوجد العنصر %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 of %n items.</source>
        <translation>
            <numerusform>حُفظ %1 من أصل %n عنصر.</numerusform>
            <numerusform>حُفظ %1 من أصل عنصر واحد.</numerusform>
            <numerusform>حُفظ %1 من أصل عنصرين.</numerusform>
            <numerusform>حُفظ %1 من أصل %n عناصر.</numerusform>
            <numerusform>حُفظ %1 من أصل %n عنصرًا.</numerusform>
            <numerusform>حُفظ %1 من أصل %n عنصر.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n already saved in this folder, skipped.</source>
        <translation>
            <numerusform> تم تخطي %n عنصر محفوظ مسبقًا في هذا المجلد.</numerusform>
            <numerusform> تم تخطي عنصر واحد محفوظ مسبقًا في هذا المجلد.</numerusform>
            <numerusform> تم تخطي عنصرين محفوظين مسبقًا في هذا المجلد.</numerusform>
            <numerusform> تم تخطي %n عناصر محفوظة مسبقًا في هذا المجلد.</numerusform>
            <numerusform> تم تخطي %n عنصرًا محفوظًا مسبقًا في هذا المجلد.</numerusform>
            <numerusform> تم تخطي %n عنصر محفوظ مسبقًا في هذا المجلد.</numerusform>
        </translation>
    </message>
    <message>
        <source> Failed: %1.</source>
        <translation> العناصر التي أخفقت: %1.</translation>
    </message>
    <message>
        <source>Item %1 &quot;%2&quot; failed: %3</source>
        <translation>أخفق العنصر %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>the engine gave no reason</source>
        <translation>لم يذكر المحرك سببًا</translation>
    </message>
    <message>
        <source>the engine did not get to it</source>
        <translation>لم يصل المحرك إليه</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 رابط رمزي</translation>
    </message>
    <message>
        <source>the engine named no id for it</source>
        <translation>لم يذكر المحرك معرّفًا له</translation>
    </message>
    <message>
        <source>another instance holds %1.lock</source>
        <translation>نسخة أخرى من البرنامج تحتجز %1.lock</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written right to left, &quot;LTR&quot; for all others.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Queue</name>
    <message>
        <source>Audio (original)</source>
        <extracomment>What a queued job saves: the sound as the site has it.</extracomment>
        <translation>صوت (الأصلي)</translation>
    </message>
    <message>
        <source>%1 %2 kbps</source>
        <extracomment>What a queued job saves: &quot;MP3 192 kbps&quot;.</extracomment>
        <translation>%1 %2 كيلوبت/ث</translation>
    </message>
    <message>
        <source>Video %1p</source>
        <extracomment>What a queued job saves: &quot;Video 1080p&quot;.</extracomment>
        <translation>فيديو %1p</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message numerus="yes">
        <source>Playlist, %n items</source>
        <translation>
            <numerusform>قائمة تشغيل، %n عنصر</numerusform>
            <numerusform>قائمة تشغيل، عنصر واحد</numerusform>
            <numerusform>قائمة تشغيل، عنصران</numerusform>
            <numerusform>قائمة تشغيل، %n عناصر</numerusform>
            <numerusform>قائمة تشغيل، %n عنصرًا</numerusform>
            <numerusform>قائمة تشغيل، %n عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>قائمة تشغيل</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>جارٍ الإلغاء...</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>في الانتظار</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>جارٍ البدء...</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>A job&apos;s end, with the sentence that says why.</extracomment>
        <translation>فشل: %1</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>تم الإلغاء</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>How a screen reader reads a row: its title, what it saves, its state.</extracomment>
        <translation>%1، %2، %3</translation>
    </message>
    <message>
        <source>it is too large</source>
        <translation>حجمه كبير جدًا</translation>
    </message>
    <message>
        <source>it holds no list of entries</source>
        <translation>لا يحتوي على قائمة من العناصر</translation>
    </message>
    <message>
        <source>%1 could not be read (%2) nor moved aside</source>
        <translation>تعذّرت قراءة %1 (%2) ولم يمكن نقله جانبًا</translation>
    </message>
    <message>
        <source>The queue is not kept after the program ends: %1</source>
        <translation>لن تُحفظ قائمة الانتظار بعد إغلاق البرنامج: %1</translation>
    </message>
    <message>
        <source>Another Kestrow keeps the queue: the jobs queued in this window are not kept after it closes.</source>
        <translation>نسخة أخرى من Kestrow تحتفظ بقائمة الانتظار: لن تُحفظ المهام المضافة في هذه النافذة بعد إغلاقها.</translation>
    </message>
    <message>
        <source>The queue file %1 could not be read (%2); it is left as it is, and this queue is not kept after the program ends.</source>
        <translation>تعذّرت قراءة ملف قائمة الانتظار %1 (%2)؛ تُرك كما هو، ولن تُحفظ هذه القائمة بعد إغلاق البرنامج.</translation>
    </message>
    <message>
        <source>The queue file could not be read (%1): it was moved aside as %2, and the queue starts empty.</source>
        <translation>تعذّرت قراءة ملف قائمة الانتظار (%1): نُقل جانبًا باسم %2، وتبدأ القائمة فارغة.</translation>
    </message>
    <message numerus="yes">
        <source>Unfinished jobs of the queue started anew after the program ended: %n</source>
        <translation>
            <numerusform>المهام غير المكتملة في قائمة الانتظار التي بدأت من جديد بعد إغلاق البرنامج: %n</numerusform>
            <numerusform>المهام غير المكتملة في قائمة الانتظار التي بدأت من جديد بعد إغلاق البرنامج: %n</numerusform>
            <numerusform>المهام غير المكتملة في قائمة الانتظار التي بدأت من جديد بعد إغلاق البرنامج: %n</numerusform>
            <numerusform>المهام غير المكتملة في قائمة الانتظار التي بدأت من جديد بعد إغلاق البرنامج: %n</numerusform>
            <numerusform>المهام غير المكتملة في قائمة الانتظار التي بدأت من جديد بعد إغلاق البرنامج: %n</numerusform>
            <numerusform>المهام غير المكتملة في قائمة الانتظار التي بدأت من جديد بعد إغلاق البرنامج: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The queue could not be saved: %1</source>
        <translation>تعذّر حفظ قائمة الانتظار: %1</translation>
    </message>
    <message>
        <source>The history file %1 could not be read (%2); it is left as it is, and this window&apos;s history is not kept after it closes.</source>
        <translation>تعذّرت قراءة ملف السجل %1 (%2)؛ تُرك كما هو، ولن يُحفظ سجل هذه النافذة بعد إغلاقها.</translation>
    </message>
    <message>
        <source>The history file could not be read (%1): it was moved aside as %2, and the history starts empty.</source>
        <translation>تعذّرت قراءة ملف السجل (%1): نُقل جانبًا باسم %2، ويبدأ السجل فارغًا.</translation>
    </message>
    <message>
        <source>file missing</source>
        <extracomment>A history entry whose saved file was deleted or moved since.</extracomment>
        <translation>الملف مفقود</translation>
    </message>
    <message>
        <source>The history file could not be read (%1): it was moved aside as %2.</source>
        <translation>تعذّرت قراءة ملف السجل (%1): نُقل جانبًا باسم %2.</translation>
    </message>
    <message>
        <source>The history could not be saved: %1</source>
        <translation>تعذّر حفظ السجل: %1</translation>
    </message>
    <message>
        <source>The queue file could not be read (%1): it was moved aside as %2.</source>
        <translation>تعذّرت قراءة ملف قائمة الانتظار (%1): نُقل جانبًا باسم %2.</translation>
    </message>
    <message>
        <source>No video format was found for this link.</source>
        <translation>لم يُعثر على صيغة فيديو لهذا الرابط.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Could not create the settings folder: %1</source>
        <translation>تعذّر إنشاء مجلد الإعدادات: %1</translation>
    </message>
</context>
<context>
    <name>Subtitles</name>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1 (تلقائية)</translation>
    </message>
    <message>
        <source>Subtitles: %1, embedded in the file.</source>
        <translation>الترجمة: %1، مضمَّنة في الملف.</translation>
    </message>
    <message>
        <source>Subtitles: %1, saved beside the file as .srt: this audio format cannot hold them.</source>
        <translation>الترجمة: %1، محفوظة بجانب الملف بصيغة .srt: يتعذّر تضمينها في تنسيق الصوت هذا.</translation>
    </message>
    <message>
        <source>No %1 subtitles in this video; it is saved without them.</source>
        <translation>لا توجد ترجمة بلغة %1 في هذا الفيديو؛ لذا يُحفظ بدونها.</translation>
    </message>
    <message>
        <source>Subtitles embedded: %1, from %2, in %3</source>
        <translation>ضُمِّنت الترجمة: %1، من %2، في %3</translation>
    </message>
    <message>
        <source>The %1 subtitles were fetched but not kept.</source>
        <translation>جُلبت الترجمة بلغة %1 لكنها لم تُحفظ.</translation>
    </message>
    <message>
        <source>Subtitles saved: %1</source>
        <translation>حُفظت الترجمة: %1</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>Using the yt-dlp placed at %1; an updated yt-dlp is never used in its place.</source>
        <translation>يُستخدم yt-dlp الموجود في %1؛ ولا يُستخدم yt-dlp محدَّث مكانه أبدًا.</translation>
    </message>
    <message>
        <source>Using the updated yt-dlp %1: newer than the carried %2.</source>
        <translation>يُستخدم yt-dlp المحدَّث %1: فهو أحدث من المضمَّن %2.</translation>
    </message>
    <message>
        <source>Using the updated yt-dlp %1: the program carries no yt-dlp of its own.</source>
        <translation>يُستخدم yt-dlp المحدَّث %1: لا يتضمن البرنامج yt-dlp خاصًا به.</translation>
    </message>
    <message>
        <source>Using the yt-dlp found on PATH, %1: the program&apos;s own yt-dlp was not found.</source>
        <translation>يُستخدم yt-dlp الموجود في PATH، %1: لم يُعثر على yt-dlp الخاص بالبرنامج.</translation>
    </message>
    <message>
        <source>Using the carried yt-dlp %1: the updated %2 is not newer.</source>
        <translation>يُستخدم yt-dlp المضمَّن %1: المحدَّث %2 ليس أحدث منه.</translation>
    </message>
    <message>
        <source>Using the carried yt-dlp %1.</source>
        <translation>يُستخدم yt-dlp المضمَّن %1.</translation>
    </message>
    <message>
        <source>could not create %1</source>
        <translation>تعذّر إنشاء %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of its own (a link?): remove it, and an update makes it anew</source>
        <translation>%1 ليس مجلدًا مستقلًا (ارتباط رمزي؟): احذفه، وسيُنشئه التحديث من جديد</translation>
    </message>
    <message>
        <source>another Kestrow is updating yt-dlp</source>
        <translation>نسخة أخرى من Kestrow تحدّث yt-dlp</translation>
    </message>
    <message>
        <source>could not create a folder in %1</source>
        <translation>تعذّر إنشاء مجلد في %1</translation>
    </message>
    <message>
        <source>could not replace %1</source>
        <translation>تعذّر استبدال %1</translation>
    </message>
    <message>
        <source>could not move the new yt-dlp to %1</source>
        <translation>تعذّر نقل yt-dlp الجديد إلى %1</translation>
    </message>
    <message>
        <source>could not read %1</source>
        <translation>تعذّرت قراءة %1</translation>
    </message>
    <message>
        <source>the signed sums name no single %1</source>
        <translation>لا تذكر المجاميع الاختبارية الموقَّعة إدخالًا واحدًا بعينه لـ %1</translation>
    </message>
    <message>
        <source>the SHA-256 of %1 does not match the signed sums</source>
        <translation>لا يطابق SHA-256 للملف %1 المجاميعَ الاختبارية الموقَّعة</translation>
    </message>
    <message>
        <source>yt-dlp is up to date (%1).</source>
        <translation>yt-dlp بأحدث إصدار (%1).</translation>
    </message>
    <message>
        <source>yt-dlp updated to %1.</source>
        <translation>حُدِّث yt-dlp إلى %1.</translation>
    </message>
    <message>
        <source>yt-dlp update failed: %1</source>
        <translation>أخفق تحديث yt-dlp: %1</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes</source>
        <translation>حجم %1 أكبر من %2 بايت</translation>
    </message>
    <message>
        <source>a web page came in place of %1</source>
        <translation>وصلت صفحة ويب بدلًا من %1</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>could not fetch %1: %2</source>
        <translation>تعذّر جلب %1: %2</translation>
    </message>
    <message>
        <source>%1 came incomplete (%2 of %3 bytes)</source>
        <translation>وصل %1 ناقصًا (%2 من أصل %3 بايت)</translation>
    </message>
    <message>
        <source>the release page named no latest release</source>
        <translation>لم تذكر صفحة الإصدارات أحدث إصدار</translation>
    </message>
    <message>
        <source>the latest release has no version tag: %1</source>
        <translation>لا يحمل أحدث إصدار وسم إصدار: %1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>أخفق %1: %2</translation>
    </message>
    <message>
        <source>Asking python3 for its version</source>
        <translation>الاستعلام عن إصدار python3</translation>
    </message>
    <message>
        <source>yt-dlp %1 does not support this system; its release notes stop it at %2</source>
        <translation>لا يدعم yt-dlp %1 هذا النظام؛ فملاحظات الإصدار تجعل %2 آخر إصدار يدعمه</translation>
    </message>
    <message>
        <source>python3 was not found, which runs yt-dlp</source>
        <translation>لم يُعثر على python3 الذي يشغّل yt-dlp</translation>
    </message>
    <message>
        <source>the release holds no yt_dlp module</source>
        <translation>لا يحتوي الإصدار على الوحدة yt_dlp</translation>
    </message>
    <message>
        <source>the release holds no %1</source>
        <translation>لا يحتوي الإصدار على %1</translation>
    </message>
    <message>
        <source>Unpacking failed: %1</source>
        <translation>أخفق فك الضغط: %1</translation>
    </message>
    <message>
        <source>could not write %1</source>
        <translation>تعذّرت كتابة %1</translation>
    </message>
    <message>
        <source>its YouTube solver needs %1, which the program&apos;s Deno cache does not hold</source>
        <translation>تحتاج أداة حل تحديات YouTube فيه إلى %1، وهو غير موجود في ذاكرة Deno المؤقتة الخاصة بالبرنامج</translation>
    </message>
    <message>
        <source>The new yt-dlp&apos;s test run</source>
        <translation>التشغيل التجريبي لـ yt-dlp الجديد</translation>
    </message>
    <message>
        <source>the new yt-dlp names itself %1, not %2</source>
        <translation>يعرّف yt-dlp الجديد نفسه بالإصدار %1 لا %2</translation>
    </message>
    <message>
        <source>Asking yt-dlp for its version</source>
        <translation>الاستعلام عن إصدار yt-dlp</translation>
    </message>
    <message>
        <source>yt-dlp publishes no build for this system</source>
        <translation>لا ينشر yt-dlp بنية لهذا النظام</translation>
    </message>
    <message>
        <source>the program holds no signing key</source>
        <translation>لا يحتوي البرنامج على مفتاح توقيع</translation>
    </message>
    <message>
        <source>Checking for a newer yt-dlp...</source>
        <translation>جارٍ البحث عن إصدار أحدث من yt-dlp...</translation>
    </message>
    <message>
        <source>yt-dlp %1 did not start here before; it is not installed again</source>
        <translation>أخفق yt-dlp %1 في البدء هنا من قبل؛ لذا لن يُثبَّت مجددًا</translation>
    </message>
    <message>
        <source>Downloading yt-dlp %1...</source>
        <translation>جارٍ تنزيل yt-dlp %1...</translation>
    </message>
    <message>
        <source>link in the archive: %1</source>
        <translation>ارتباط رمزي في الأرشيف: %1</translation>
    </message>
    <message>
        <source>unsafe member in the archive: %1</source>
        <translation>مُدخل غير آمن في الأرشيف: %1</translation>
    </message>
    <message>
        <source>the archive cannot be read</source>
        <translation>تتعذّر قراءة الأرشيف</translation>
    </message>
    <message>
        <source>the archive is empty or damaged</source>
        <translation>الأرشيف فارغ أو تالف</translation>
    </message>
    <message>
        <source>two members named %1 in the archive</source>
        <translation>يوجد في الأرشيف مُدخلان باسم %1</translation>
    </message>
    <message>
        <source>could not create a folder for %1 (%2)</source>
        <translation>تعذّر إنشاء مجلد لـ %1 (%2)</translation>
    </message>
    <message>
        <source>unsafe or damaged member in the archive: %1</source>
        <translation>مُدخل غير آمن أو تالف في الأرشيف: %1</translation>
    </message>
    <message>
        <source>could not read %1: %2</source>
        <translation>تعذّرت قراءة %1: %2</translation>
    </message>
    <message>
        <source>gpgv was not found, so the signature cannot be checked</source>
        <translation>لم يُعثر على gpgv، لذا يتعذّر التحقق من التوقيع</translation>
    </message>
    <message>
        <source>the signing key kept in the program is damaged</source>
        <translation>مفتاح التوقيع المحفوظ في البرنامج تالف</translation>
    </message>
    <message>
        <source>gpgv did not run: %1</source>
        <translation>تعذّر تشغيل gpgv: %1</translation>
    </message>
    <message>
        <source>the signature does not match the sums file</source>
        <translation>لا يطابق التوقيع ملف المجاميع الاختبارية</translation>
    </message>
    <message>
        <source>the sums file is not signed by the yt-dlp signing key</source>
        <translation>ملف المجاميع الاختبارية غير موقَّع بمفتاح توقيع yt-dlp</translation>
    </message>
    <message>
        <source>the signature could not be verified (gpgv exit code %1)</source>
        <translation>تعذّر التحقق من التوقيع (رمز خروج gpgv: %1)</translation>
    </message>
    <message>
        <source>Compiling the release</source>
        <translation>تجميع الإصدار</translation>
    </message>
</context>
<context>
    <name>kestrow::DesktopNotice</name>
    <message>
        <source>Show in folder</source>
        <translation>إظهار في المجلد</translation>
    </message>
</context>
<context>
    <name>kestrow::DoneNotifier</name>
    <message>
        <source>Notify when done</source>
        <extracomment>A check box: a desktop notification when the downloads end while the window is in the background.</extracomment>
        <translation>أعلمني عند الانتهاء</translation>
    </message>
</context>
<context>
    <name>kestrow::DownloaderApp</name>
    <message>
        <source>Select download folder</source>
        <translation>اختيار مجلد التنزيل</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>تم الإلغاء</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>تم الإلغاء.</translation>
    </message>
    <message>
        <source>Please enter a YouTube URL.</source>
        <translation>يُرجى إدخال رابط YouTube.</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>تحليل</translation>
    </message>
    <message>
        <source>The playlist could not be analyzed: %1</source>
        <translation>تعذّر تحليل قائمة التشغيل: %1</translation>
    </message>
    <message>
        <source>Source audio: %1 kbps</source>
        <translation>صوت المصدر: %1 كيلوبت/ث</translation>
    </message>
    <message>
        <source>Source audio: unknown</source>
        <translation>صوت المصدر: غير معروف</translation>
    </message>
    <message>
        <source>Video formats: %1</source>
        <translation>تنسيقات الفيديو: %1</translation>
    </message>
    <message>
        <source>Audio formats: %1</source>
        <translation>تنسيقات الصوت: %1</translation>
    </message>
    <message>
        <source>Analyze failed: %1</source>
        <translation>أخفق التحليل: %1</translation>
    </message>
    <message>
        <source>Analyze failed</source>
        <translation>أخفق التحليل</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Please select a video format.</source>
        <translation>يُرجى اختيار تنسيق فيديو.</translation>
    </message>
    <message>
        <source>Paste &amp; Download</source>
        <translation>لصق وتنزيل</translation>
    </message>
    <message>
        <source>Clipboard does not contain text.</source>
        <translation>لا تحتوي الحافظة على نص.</translation>
    </message>
    <message>
        <source>Clipboard is empty.</source>
        <translation>الحافظة فارغة.</translation>
    </message>
    <message>
        <source>Video URL (Private URLs not supported)</source>
        <translation>رابط الفيديو (الروابط الخاصة غير مدعومة)</translation>
    </message>
    <message>
        <source>Video URL</source>
        <translation>رابط الفيديو</translation>
    </message>
    <message>
        <source>Saved path</source>
        <translation>مجلد التنزيل</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Download Type:</source>
        <translation>نوع التنزيل:</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>فيديو</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>صوت</translation>
    </message>
    <message>
        <source>Download Type</source>
        <translation>نوع التنزيل</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>الجودة:</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>أفضل جودة</translation>
    </message>
    <message>
        <source>Max 1080p</source>
        <translation>1080p كحد أقصى</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>الجودة</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>التنسيق:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>الإخراج:</translation>
    </message>
    <message>
        <source>Original</source>
        <extracomment>Audio output: the source&apos;s own audio stream, kept as it is.</extracomment>
        <translation>الأصلي</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>الإخراج</translation>
    </message>
    <message>
        <source>Bitrate:</source>
        <translation>معدل البت:</translation>
    </message>
    <message>
        <source>Auto</source>
        <extracomment>Audio bitrate: chosen from the source&apos;s own.</extracomment>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 كيلوبت/ث</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>معدل البت</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Already in the queue: %1</source>
        <translation>موجود في قائمة الانتظار بالفعل: %1</translation>
    </message>
    <message>
        <source>Not queued: %1</source>
        <translation>لم يُضف إلى قائمة الانتظار: %1</translation>
    </message>
    <message>
        <source>Line %1 is not a link: %2</source>
        <translation>السطر %1 ليس رابطًا: %2</translation>
    </message>
    <message>
        <source>Line %1 repeats a link given before: %2</source>
        <translation>السطر %1 يكرر رابطًا سابقًا: %2</translation>
    </message>
    <message>
        <source>No link was found.</source>
        <translation>لم يُعثر على أي رابط.</translation>
    </message>
    <message>
        <source>Add links from a file</source>
        <translation>إضافة روابط من ملف</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>ملفات نصية (*.txt);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Could not read %1</source>
        <translation>تعذّرت قراءة %1</translation>
    </message>
    <message>
        <source>From a file...</source>
        <translation>من ملف...</translation>
    </message>
    <message>
        <source>Add links from a file, one a line</source>
        <translation>إضافة روابط من ملف، رابط في كل سطر</translation>
    </message>
</context>
<context>
    <name>kestrow::EngineUpdate</name>
    <message>
        <source>Update yt-dlp</source>
        <translation>تحديث yt-dlp</translation>
    </message>
    <message>
        <source>Checking for a newer yt-dlp...</source>
        <translation>جارٍ البحث عن إصدار أحدث من yt-dlp...</translation>
    </message>
</context>
<context>
    <name>kestrow::FailureBar</name>
    <message>
        <source>What went wrong</source>
        <translation>ما المشكلة</translation>
    </message>
    <message>
        <source>What helps</source>
        <translation>ما الحل</translation>
    </message>
    <message>
        <source>Choose a cookie file...</source>
        <translation>اختيار ملف تعريف الارتباط...</translation>
    </message>
    <message>
        <source>Go on without cookies</source>
        <translation>المتابعة بدون ملفات تعريف الارتباط</translation>
    </message>
    <message>
        <source>Update the engine</source>
        <translation>تحديث المحرك</translation>
    </message>
    <message>
        <source>Choose another format</source>
        <translation>اختيار تنسيق آخر</translation>
    </message>
    <message>
        <source>Choose another folder</source>
        <translation>اختيار مجلد آخر</translation>
    </message>
    <message>
        <source>Cookie files (*.txt);;All files (*)</source>
        <translation>ملفات تعريف الارتباط (*.txt);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Cookie file</source>
        <translation>ملف تعريف الارتباط</translation>
    </message>
    <message>
        <source>The cookie file was not put in place: %1</source>
        <translation>لم يُوضع ملف تعريف الارتباط في مكانه: %1</translation>
    </message>
    <message>
        <source>Cookie file in place: %1</source>
        <translation>وُضع ملف تعريف الارتباط في مكانه: %1</translation>
    </message>
</context>
<context>
    <name>kestrow::HistoryView</name>
    <message>
        <source>%1 (file missing)</source>
        <extracomment>A history entry whose saved file was deleted or moved since.</extracomment>
        <translation>%1 (الملف مفقود)</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The history&apos;s column: when the job ended.</extracomment>
        <translation>متى</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Saved as</source>
        <extracomment>The history&apos;s column: what the job saved, &quot;Video 1080p&quot;.</extracomment>
        <translation>حُفظ بصيغة</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>الرابط</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;فتح</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>إظهار في ال&amp;مجلد</translation>
    </message>
    <message>
        <source>Download &amp;again</source>
        <translation>&amp;تنزيل مجددًا</translation>
    </message>
    <message>
        <source>&amp;Copy link</source>
        <translation>&amp;نسخ الرابط</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>إ&amp;زالة</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>م&amp;سح الكل...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Could not open %1.</source>
        <translation>تعذّر فتح %1.</translation>
    </message>
    <message>
        <source>Queued again: %1</source>
        <translation>أُضيف إلى قائمة الانتظار مجددًا: %1</translation>
    </message>
    <message>
        <source>Already in the queue: %1</source>
        <translation>موجود بالفعل في قائمة الانتظار: %1</translation>
    </message>
    <message>
        <source>Could not queue %1 again.</source>
        <translation>تعذّرت إضافة %1 إلى قائمة الانتظار مجددًا.</translation>
    </message>
    <message>
        <source>Clear the history</source>
        <translation>مسح السجل</translation>
    </message>
    <message numerus="yes">
        <source>Remove all %n entries from the history? The saved files stay where they are.</source>
        <translation>
            <numerusform>إزالة %n إدخال من السجل؟ تبقى الملفات المحفوظة في مكانها.</numerusform>
            <numerusform>إزالة الإدخال الوحيد (%n) من السجل؟ تبقى الملفات المحفوظة في مكانها.</numerusform>
            <numerusform>إزالة الإدخالين (%n) من السجل؟ تبقى الملفات المحفوظة في مكانها.</numerusform>
            <numerusform>إزالة الإدخالات الـ %n من السجل؟ تبقى الملفات المحفوظة في مكانها.</numerusform>
            <numerusform>إزالة %n إدخالًا من السجل؟ تبقى الملفات المحفوظة في مكانها.</numerusform>
            <numerusform>إزالة %n إدخال من السجل؟ تبقى الملفات المحفوظة في مكانها.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::JobRunner</name>
    <message>
        <source>Cancelling...</source>
        <translation>جارٍ الإلغاء...</translation>
    </message>
    <message>
        <source>Item %1 of %2</source>
        <translation>العنصر %1 من %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>تم الإلغاء.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>أخفق التنزيل: %1</translation>
    </message>
</context>
<context>
    <name>kestrow::LanguageChoice</name>
    <message>
        <source>Language:</source>
        <translation>اللغة:</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language list&apos;s first item: the language the system is set to.</extracomment>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
</context>
<context>
    <name>kestrow::PlaylistJobs</name>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message numerus="yes">
        <source>This will download %n items of &quot;%1&quot;. Go ahead?</source>
        <translation>
            <numerusform>سيُنزَّل %n عنصر من &quot;%1&quot;. هل تريد المتابعة؟</numerusform>
            <numerusform>سيُنزَّل عنصر واحد من &quot;%1&quot;. هل تريد المتابعة؟</numerusform>
            <numerusform>سيُنزَّل عنصران من &quot;%1&quot;. هل تريد المتابعة؟</numerusform>
            <numerusform>ستُنزَّل %n عناصر من &quot;%1&quot;. هل تريد المتابعة؟</numerusform>
            <numerusform>سيُنزَّل %n عنصرًا من &quot;%1&quot;. هل تريد المتابعة؟</numerusform>
            <numerusform>سيُنزَّل %n عنصر من &quot;%1&quot;. هل تريد المتابعة؟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::PlaylistPanel</name>
    <message>
        <source>Download scope</source>
        <translation>نطاق التنزيل</translation>
    </message>
    <message>
        <source>Items:</source>
        <translation>العناصر:</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>العناصر</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, or numbers and ranges such as 1-10,15</source>
        <translation>&quot;%1&quot;، أو أرقام ونطاقات مثل 1-10,15</translation>
    </message>
    <message>
        <source>Resolution for every item</source>
        <translation>الدقة لكل العناصر</translation>
    </message>
    <message>
        <source>%1p or lower</source>
        <translation>%1p أو أقل</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>إعادة محاولة ما أخفق</translation>
    </message>
    <message>
        <source>This video</source>
        <translation>هذا الفيديو</translation>
    </message>
    <message numerus="yes">
        <source>Whole playlist (%n items)</source>
        <translation>
            <numerusform>قائمة التشغيل كاملة (%n عنصر)</numerusform>
            <numerusform>قائمة التشغيل كاملة (عنصر واحد)</numerusform>
            <numerusform>قائمة التشغيل كاملة (عنصران)</numerusform>
            <numerusform>قائمة التشغيل كاملة (%n عناصر)</numerusform>
            <numerusform>قائمة التشغيل كاملة (%n عنصرًا)</numerusform>
            <numerusform>قائمة التشغيل كاملة (%n عنصر)</numerusform>
        </translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message numerus="yes">
        <source>Playlist: %1 (%n items)</source>
        <translation>
            <numerusform>قائمة التشغيل: %1 (%n عنصر)</numerusform>
            <numerusform>قائمة التشغيل: %1 (عنصر واحد)</numerusform>
            <numerusform>قائمة التشغيل: %1 (عنصران)</numerusform>
            <numerusform>قائمة التشغيل: %1 (%n عناصر)</numerusform>
            <numerusform>قائمة التشغيل: %1 (%n عنصرًا)</numerusform>
            <numerusform>قائمة التشغيل: %1 (%n عنصر)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kestrow::QueueView</name>
    <message>
        <source>Could not open %1</source>
        <translation>تعذّر فتح %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Show in folder</source>
        <translation>إظهار في المجلد</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>إلغاء الكل</translation>
    </message>
    <message>
        <source>At once:</source>
        <translation>في وقت واحد:</translation>
    </message>
    <message>
        <source>Jobs at once</source>
        <translation>المهام في وقت واحد</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>قائمة الانتظار</translation>
    </message>
</context>
<context>
    <name>kestrow::SubtitleChoice</name>
    <message>
        <source>None offered</source>
        <translation>لا تتوفر ترجمة</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
</context>
<context>
    <name>kestrow::SubtitleOption</name>
    <message>
        <source>Subtitles:</source>
        <translation>الترجمة:</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>Subtitles note</source>
        <translation>ملاحظة عن الترجمة</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the names of a list.</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>Subtitles offered: %1</source>
        <translation>الترجمات المتاحة: %1</translation>
    </message>
    <message>
        <source>No %1 subtitles in this video.</source>
        <translation>لا توجد ترجمة بلغة %1 في هذا الفيديو.</translation>
    </message>
    <message>
        <source>the source&apos;s own audio</source>
        <translation>الصوت الأصلي للمصدر</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>ملفات %1</translation>
    </message>
    <message>
        <source>The subtitles are saved beside the file as .srt files: %1 cannot hold them.</source>
        <translation>تُحفظ الترجمة بجانب الملف في ملفات .srt: يتعذّر تضمينها في %1.</translation>
    </message>
</context>
</TS>
