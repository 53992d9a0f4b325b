<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translatorcomment>Not a text: LTR for a left-to-right language, RTL for a right-to-left one. It mirrors the window.</translatorcomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::BrandWordmark</name>
    <message>
        <source>Kelvara Outlook by ZORVIK</source>
        <translatorcomment>The product&apos;s full name, said by screen readers for the wordmark. Keep both names; translate only &apos;by&apos;.</translatorcomment>
        <translation>Kelvara Outlook من ZORVIK</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::BusyOverlay</name>
    <message>
        <source>Working...</source>
        <translatorcomment>Busy overlay while no more precise text is given.</translatorcomment>
        <translation>جارٍ العمل...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translatorcomment>Screen-reader name of the busy progress bar.</translatorcomment>
        <translation>التقدم</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::HelpDialog</name>
    <message>
        <source>Safe Mode</source>
        <translatorcomment>Tab name. Use the name Microsoft Outlook uses for /safe in your language.</translatorcomment>
        <translation>الوضع الآمن</translation>
    </message>
    <message>
        <source>Support</source>
        <translatorcomment>Tab name.</translatorcomment>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>How to Use - %1</source>
        <translatorcomment>Window title; %1 is the product name.</translatorcomment>
        <translation>طريقة الاستخدام - %1</translation>
    </message>
    <message>
        <source>How to Use Kelvara Outlook</source>
        <translatorcomment>Hero title of the guide; one line at 20 px bold, beside the subtitle. Keep it short.</translatorcomment>
        <translation>استخدام Kelvara Outlook</translation>
    </message>
    <message>
        <source>Restarts and support, step by step.</source>
        <translatorcomment>Subtitle beside the hero title; short.</translatorcomment>
        <translation>إعادة التشغيل والدعم خطوة بخطوة.</translation>
    </message>
    <message>
        <source>Guides</source>
        <translatorcomment>Screen-reader name of the tab view.</translatorcomment>
        <translation>الأدلة</translation>
    </message>
    <message>
        <source>How to restart Outlook, start it in Safe Mode, and reach support</source>
        <translatorcomment>Screen-reader description of the tab view.</translatorcomment>
        <translation>كيفية إعادة تشغيل Outlook وتشغيله في الوضع الآمن والتواصل مع الدعم</translation>
    </message>
    <message>
        <source>Guide tabs</source>
        <translatorcomment>Screen-reader name of the tab bar.</translatorcomment>
        <translation>علامات تبويب الأدلة</translation>
    </message>
    <message>
        <source>Choose a guide with the left and right arrow keys</source>
        <translatorcomment>Screen-reader hint for the tab bar.</translatorcomment>
        <translation>اختر دليلاً بمفتاحي السهم الأيمن والأيسر</translation>
    </message>
    <message>
        <source>When and how to restart Outlook</source>
        <translatorcomment>Tooltip of the first tab.</translatorcomment>
        <translation>متى وكيف تعيد تشغيل Outlook</translation>
    </message>
    <message>
        <source>When and how to start Outlook in Safe Mode</source>
        <translatorcomment>Tooltip of the second tab.</translatorcomment>
        <translation>متى وكيف تشغّل Outlook في الوضع الآمن</translation>
    </message>
    <message>
        <source>How to reach support, and where the log is</source>
        <translatorcomment>Tooltip of the third tab.</translatorcomment>
        <translation>كيفية التواصل مع الدعم ومكان السجل</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translatorcomment>Button, 190 px wide; %1 is the website without https:// (www.zorvik.com). Keep it very short.</translatorcomment>
        <translation>زيارة %1</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translatorcomment>Screen-reader description; %1 is the website address.</translatorcomment>
        <translation>يفتح %1 في متصفح الويب</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>Button, 120 px wide.</translatorcomment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Closes the How to Use window</source>
        <translatorcomment>Screen-reader description of the Close button.</translatorcomment>
        <translation>يغلق نافذة طريقة الاستخدام</translation>
    </message>
    <message>
        <source>%1 guide</source>
        <translatorcomment>Screen-reader name of a guide&apos;s scrolling card; %1 is the tab&apos;s name.</translatorcomment>
        <translation>دليل %1</translation>
    </message>
    <message>
        <source>Scroll with the arrow and page keys</source>
        <translatorcomment>Screen-reader hint.</translatorcomment>
        <translation>مرّر باستخدام مفاتيح الأسهم والصفحات</translation>
    </message>
    <message>
        <source>When to use &apos;Restart Outlook&apos;</source>
        <translatorcomment>Heading. &apos;Restart Outlook&apos; is the main window&apos;s button: use the same translation.</translatorcomment>
        <translation>متى تستخدم &quot;إعادة تشغيل Outlook&quot;</translation>
    </message>
    <message>
        <source>Use this when Outlook is frozen, hung, slow to respond, refusing to send/receive, or stuck on the splash screen.</source>
        <translation>استخدمه عندما يتجمد Outlook أو يتوقف عن الاستجابة أو يبطئ أو يرفض الإرسال والاستلام أو يعلق على شاشة البدء.</translation>
    </message>
    <message>
        <source>Click &apos;Restart Outlook&apos;</source>
        <translatorcomment>Step title; same button name as in the main window.</translatorcomment>
        <translation>انقر &quot;إعادة تشغيل Outlook&quot;</translation>
    </message>
    <message>
        <source>The app force-closes any running Outlook process safely.</source>
        <translation>يغلق التطبيق بأمان أي عملية Outlook قيد التشغيل.</translation>
    </message>
    <message>
        <source>Wait a second</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>انتظر لحظة</translation>
    </message>
    <message>
        <source>A progress indicator appears while Outlook is being closed and reopened.</source>
        <translation>يظهر مؤشر تقدم أثناء إغلاق Outlook وإعادة فتحه.</translation>
    </message>
    <message>
        <source>Outlook launches fresh</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>يبدأ Outlook من جديد</translation>
    </message>
    <message>
        <source>Outlook starts again with your default profile - just like a normal launch.</source>
        <translation>يبدأ Outlook مرة أخرى بملفك الشخصي الافتراضي، كأي تشغيل عادي.</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>معلومات مفيدة</translation>
    </message>
    <message>
        <source>- Unsent emails in the Outbox are preserved.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;.</translatorcomment>
        <translation>- تُحفظ الرسائل غير المرسلة في علبة الصادر.</translation>
    </message>
    <message>
        <source>- Your PST/OST data files are not touched.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;. PST/OST are file types, not translated.</translatorcomment>
        <translation>- لا يتم المساس بملفات بيانات PST/OST.</translation>
    </message>
    <message>
        <source>- If Outlook is already closed, this will simply open it.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;.</translatorcomment>
        <translation>- إذا كان Outlook مغلقاً بالفعل، فسيتم فتحه ببساطة.</translation>
    </message>
    <message>
        <source>When to use &apos;Start Safe Mode&apos;</source>
        <translatorcomment>Heading; &apos;Start Safe Mode&apos; is the main window&apos;s button: same translation.</translatorcomment>
        <translation>متى تستخدم &quot;بدء الوضع الآمن&quot;</translation>
    </message>
    <message>
        <source>Safe Mode launches Outlook with all add-ins disabled. Use it when Outlook crashes immediately on launch, behaves strangely, or you suspect a broken add-in.</source>
        <translation>يشغّل الوضع الآمن Outlook مع تعطيل كل الوظائف الإضافية. استخدمه عندما يتعطل Outlook فور تشغيله أو يتصرف بغرابة أو تشك في وظيفة إضافية معطوبة.</translation>
    </message>
    <message>
        <source>Click &apos;Start Safe Mode&apos;</source>
        <translatorcomment>Step title; same button name as in the main window.</translatorcomment>
        <translation>انقر &quot;بدء الوضع الآمن&quot;</translation>
    </message>
    <message>
        <source>Any running Outlook is closed first, then relaunched with the /safe switch.</source>
        <translatorcomment>/safe is Outlook&apos;s command-line switch: keep it.</translatorcomment>
        <translation>يُغلق أي Outlook قيد التشغيل أولاً، ثم يُعاد تشغيله بالخيار /safe.</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>التشخيص</translation>
    </message>
    <message>
        <source>If Outlook works fine in Safe Mode, an add-in is the culprit. Disable add-ins one by one to find the offender (File &gt; Options &gt; Add-ins).</source>
        <translatorcomment>The menu path is Outlook&apos;s own: use Outlook&apos;s names in your language.</translatorcomment>
        <translation>إذا عمل Outlook جيداً في الوضع الآمن، فالسبب وظيفة إضافية. عطّل الوظائف الإضافية واحدة تلو الأخرى لتجدها (ملف &gt; خيارات &gt; الوظائف الإضافية).</translation>
    </message>
    <message>
        <source>Return to normal</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>العودة إلى الوضع العادي</translation>
    </message>
    <message>
        <source>Close Outlook and use &apos;Restart Outlook&apos; to resume normal mode.</source>
        <translatorcomment>Same button name as in the main window.</translatorcomment>
        <translation>أغلق Outlook واستخدم &quot;إعادة تشغيل Outlook&quot; للعودة إلى الوضع العادي.</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>هل تحتاج إلى مساعدة؟</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>Screen-reader name of a contact row: %1 the row&apos;s key (Email), %2 its value. Keep both.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translatorcomment>Screen-reader description of a link; %1 is the address.</translatorcomment>
        <translation>يفتح %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translatorcomment>Contact row key, 110 px wide at small bold.</translatorcomment>
        <translation>البريد</translation>
    </message>
    <message>
        <source>Website</source>
        <translatorcomment>Contact row key, 110 px wide.</translatorcomment>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Hours</source>
        <translatorcomment>Contact row key, 110 px wide: the support&apos;s opening hours.</translatorcomment>
        <translation>الساعات</translation>
    </message>
    <message>
        <source>Mon - Sat, 10:00 - 18:00 IST</source>
        <translatorcomment>Support hours; IST is India Standard Time: keep it and the times.</translatorcomment>
        <translation>الإثنين - السبت، 10:00 - 18:00 IST</translation>
    </message>
    <message>
        <source>Frequently asked</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>Q. Where are my logs?</source>
        <translatorcomment>Keep a short question prefix like &apos;Q.&apos;.</translatorcomment>
        <translation>س. أين سجلاتي؟</translation>
    </message>
    <message>
        <source>A. %LOCALAPPDATA%\ZORVIK\KelvaraOutlook\app.log</source>
        <translatorcomment>Keep the path exactly; translate only the answer prefix &apos;A.&apos;.</translatorcomment>
        <translation>ج. %LOCALAPPDATA%\ZORVIK\KelvaraOutlook\app.log</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::MainWindow</name>
    <message>
        <source>%1 logo</source>
        <translatorcomment>Screen-reader name of the header logo; %1 is the product name.</translatorcomment>
        <translation>شعار %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translatorcomment>Header button, only 88 px wide: one short word.</translatorcomment>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Opens the How-to-Use guide</source>
        <translatorcomment>Screen-reader description of the Help buttons.</translatorcomment>
        <translation>يفتح دليل الاستخدام</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translatorcomment>Screen-reader name of the version pill; %1 is the version number.</translatorcomment>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translatorcomment>Screen-reader description; %1 is the website address.</translatorcomment>
        <translation>يفتح %1 في متصفح الويب</translation>
    </message>
    <message>
        <source>What VirusTotal reports about this program; opens its report page</source>
        <translatorcomment>Screen-reader description of the trust badge; VirusTotal is a name.</translatorcomment>
        <translation>ما يذكره VirusTotal عن هذا البرنامج؛ يفتح صفحة تقريره</translation>
    </message>
    <message>
        <source>Made by %1  |  Fix it fast, get back to work.</source>
        <translatorcomment>Footer notice, one line in little space; %1 is the publisher. Keep it short.</translatorcomment>
        <translation>من %1  |  أصلحه بسرعة وعد إلى عملك.</translation>
    </message>
    <message>
        <source> Bringing stuck Outlook back to life - in a single click.</source>
        <translatorcomment>Tagline under the wordmark, one line; keep the leading space.</translatorcomment>
        <translation> يعيد Outlook العالق إلى العمل بنقرة واحدة.</translation>
    </message>
    <message>
        <source>WHAT YOU GET</source>
        <translatorcomment>Caption in capitals where the script has them.</translatorcomment>
        <translation>ما تحصل عليه</translation>
    </message>
    <message>
        <source>One-Click Recovery</source>
        <translatorcomment>Feature tile title.</translatorcomment>
        <translation>استعادة بنقرة واحدة</translation>
    </message>
    <message>
        <source>Force-close a frozen Outlook and start it fresh - no Task Manager needed.</source>
        <translatorcomment>Feature tile text.</translatorcomment>
        <translation>أغلق Outlook المتجمد بالقوة وشغّله من جديد، دون مدير المهام.</translation>
    </message>
    <message>
        <source>Add-in Troubleshooting</source>
        <translatorcomment>Feature tile title.</translatorcomment>
        <translation>إصلاح الوظائف الإضافية</translation>
    </message>
    <message>
        <source>Open Outlook in Safe Mode to diagnose misbehaving add-ins and profiles.</source>
        <translatorcomment>Feature tile text.</translatorcomment>
        <translation>افتح Outlook في الوضع الآمن لتشخيص الوظائف الإضافية والملفات الشخصية المعطوبة.</translation>
    </message>
    <message>
        <source>Closes Outlook completely and starts it again with your normal profile.</source>
        <translatorcomment>Card text, wraps at 320 px over at most two or three lines.</translatorcomment>
        <translation>يغلق Outlook تماماً ويشغّله من جديد بملفك الشخصي المعتاد.</translation>
    </message>
    <message>
        <source>Restart Outlook</source>
        <translatorcomment>The main button; the guide refers to it by this name.</translatorcomment>
        <translation>إعادة تشغيل Outlook</translation>
    </message>
    <message>
        <source>Start in Safe Mode</source>
        <translatorcomment>Card title.</translatorcomment>
        <translation>التشغيل في الوضع الآمن</translation>
    </message>
    <message>
        <source>Launches Outlook with add-ins disabled - perfect for diagnostics.</source>
        <translatorcomment>Card text, wraps at 320 px.</translatorcomment>
        <translation>يشغّل Outlook مع تعطيل الوظائف الإضافية، وهو مثالي للتشخيص.</translation>
    </message>
    <message>
        <source>Start Safe Mode</source>
        <translatorcomment>The second button; the guide refers to it by this name.</translatorcomment>
        <translation>بدء الوضع الآمن</translation>
    </message>
    <message>
        <source>New here? Take a minute to see how Kelvara Outlook works.</source>
        <translatorcomment>One line beside a button: keep it short.</translatorcomment>
        <translation>جديد هنا؟ خذ دقيقة لترى كيف يعمل Kelvara Outlook.</translation>
    </message>
    <message>
        <source>The How-to-Use guide walks you through every step, one at a time.</source>
        <translatorcomment>One line beside a button: keep it short.</translatorcomment>
        <translation>يرشدك دليل الاستخدام خطوة بخطوة.</translation>
    </message>
    <message>
        <source>Open How-to-Use</source>
        <translatorcomment>Button, 170 px wide: keep it short.</translatorcomment>
        <translation>فتح الدليل</translation>
    </message>
    <message>
        <source>Starting Outlook in Safe Mode...</source>
        <translatorcomment>Busy overlay over a 240 px progress bar: no wider than the bar.</translatorcomment>
        <translation>جارٍ تشغيل Outlook في الوضع الآمن...</translation>
    </message>
    <message>
        <source>Restoring Outlook...</source>
        <translatorcomment>Busy overlay over a 240 px progress bar: no wider than the bar.</translatorcomment>
        <translation>جارٍ استعادة Outlook...</translation>
    </message>
    <message>
        <source>Outlook has been restarted in %1.</source>
        <translatorcomment>Outcome box; %1 is &apos;Safe Mode&apos; or &apos;normal mode&apos; (next two texts).</translatorcomment>
        <translation>تمت إعادة تشغيل Outlook في %1.</translation>
    </message>
    <message>
        <source>Safe Mode</source>
        <translatorcomment>Fills %1 of &apos;Outlook has been restarted in %1.&apos;</translatorcomment>
        <translation>الوضع الآمن</translation>
    </message>
    <message>
        <source>normal mode</source>
        <translatorcomment>Fills %1 of &apos;Outlook has been restarted in %1.&apos;</translatorcomment>
        <translation>الوضع العادي</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Make sure Microsoft Outlook is installed.</source>
        <translatorcomment>Failure box.</translatorcomment>
        <translation>تعذرت إعادة تشغيل Outlook. تأكد من تثبيت Microsoft Outlook.</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::Startup</name>
    <message>
        <source>The application could not start.</source>
        <translatorcomment>Start-up failure box, first line.</translatorcomment>
        <translation>تعذر بدء تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>Please contact ZORVIK support.</source>
        <translatorcomment>Start-up failure box, last line; ZORVIK is the vendor.</translatorcomment>
        <translation>يرجى التواصل مع دعم ZORVIK.</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::TrustBadge</name>
    <message>
        <source>Trust: status unavailable</source>
        <translatorcomment>Footer badge, little space.</translatorcomment>
        <translation>الثقة: غير متاحة</translation>
    </message>
    <message>
        <source>Trust: %1</source>
        <translatorcomment>Footer badge; %1 is the scan service&apos;s own label (English).</translatorcomment>
        <translation>الثقة: %1</translation>
    </message>
    <message>
        <source>Trust: %1/%2 - review</source>
        <translatorcomment>Footer badge; %1 clean of %2 scanners.</translatorcomment>
        <translation>الثقة: %1/%2 - راجع</translation>
    </message>
    <message>
        <source>Trust: new build, not yet scanned</source>
        <translatorcomment>Footer badge.</translatorcomment>
        <translation>الثقة: إصدار جديد لم يُفحص بعد</translation>
    </message>
    <message>
        <source>Trust score: checking...</source>
        <translatorcomment>Footer badge while the lookup runs.</translatorcomment>
        <translation>الثقة: جارٍ التحقق...</translation>
    </message>
</context>
</TS>
