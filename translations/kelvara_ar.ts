<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>NextSteps</name>
    <message>
        <source>%1 (%2): %3 ms</source>
        <translatorcomment>A line of the slow add-ins step: %1 the add-in&apos;s name, %2 its ProgID, %3 its load time in milliseconds.</translatorcomment>
        <translation>%1 (%2): %3 ملي ثانية</translation>
    </message>
    <message>
        <source>%1: %2 ms</source>
        <translatorcomment>A line of the slow add-ins step: %1 the add-in&apos;s name, %2 its load time in milliseconds.</translatorcomment>
        <translation>%1: %2 ملي ثانية</translation>
    </message>
    <message>
        <source>Disabled by Outlook: %1 - %2</source>
        <translatorcomment>%1 an add-in&apos;s name, %2 the reason Outlook gives (in Outlook&apos;s own words).</translatorcomment>
        <translation>عطّله Outlook: %1 - %2</translation>
    </message>
    <message>
        <source>Disabled by Outlook: %1</source>
        <translatorcomment>%1 an add-in&apos;s name.</translatorcomment>
        <translation>عطّله Outlook: %1</translation>
    </message>
    <message>
        <source>Registered: %1 (%2), LoadBehavior %3</source>
        <translatorcomment>%1 an add-in&apos;s name, %2 HKCU or HKLM, %3 its LoadBehavior number or &quot;not set&quot;. LoadBehavior is the registry value&apos;s name: keep it.</translatorcomment>
        <translation>مسجّل: %1 (%2)، LoadBehavior %3</translation>
    </message>
    <message>
        <source>Registered: %1 (%2, 32-bit), LoadBehavior %3</source>
        <translatorcomment>As the line before, for a 32-bit add-in.</translatorcomment>
        <translation>مسجّل: %1 (%2، 32 بت)، LoadBehavior %3</translation>
    </message>
    <message>
        <source>%1: Managed by your administrator.</source>
        <translatorcomment>%1 an add-in&apos;s name; a policy of the computer holds it.</translatorcomment>
        <translation>%1: يديره المسؤول.</translation>
    </message>
    <message>
        <source>Turn off %1</source>
        <translatorcomment>Button; %1 an add-in&apos;s name.</translatorcomment>
        <translation>إيقاف %1</translation>
    </message>
    <message>
        <source>Outlook will no longer load the add-in %1 when it starts: its LoadBehavior under HKEY_CURRENT_USER\%2 changes from 3 to 2. The old value is kept so you can undo this.</source>
        <translatorcomment>Asked before an add-in is turned off. %1 its name, %2 its registry key; keep LoadBehavior and HKEY_CURRENT_USER as they are.</translatorcomment>
        <translation>لن يحمّل Outlook الوظيفة الإضافية %1 عند بدئه: تتغير قيمة LoadBehavior ضمن HKEY_CURRENT_USER\%2 من 3 إلى 2. تُحفظ القيمة القديمة لتتمكن من التراجع.</translation>
    </message>
    <message>
        <source>Undo: turn %1 on again</source>
        <translatorcomment>Button; %1 an add-in&apos;s name.</translatorcomment>
        <translation>تراجع: تشغيل %1 مجدداً</translation>
    </message>
    <message>
        <source>Outlook will load the add-in %1 again when it starts (LoadBehavior back to 3).</source>
        <translatorcomment>Asked before an add-in is turned on again; %1 its name.</translatorcomment>
        <translation>سيحمّل Outlook الوظيفة الإضافية %1 مجدداً عند بدئه (تعود LoadBehavior إلى 3).</translation>
    </message>
    <message>
        <source>Restart Outlook with %1</source>
        <translatorcomment>Button; %1 a command-line switch such as /resetnavpane (keep it as it is).</translatorcomment>
        <translation>إعادة تشغيل Outlook مع %1</translation>
    </message>
    <message>
        <source>The window position Outlook keeps (HKEY_CURRENT_USER\%1, value Frame) is saved and then deleted; Outlook opens on your main screen the next time it starts. You can undo this.</source>
        <translatorcomment>Asked before the window position is deleted; %1 a registry key. Keep Frame and HKEY_CURRENT_USER.</translatorcomment>
        <translation>يُحفظ موضع النافذة الذي يحتفظ به Outlook (HKEY_CURRENT_USER\%1، القيمة Frame) ثم يُحذف؛ يفتح Outlook على شاشتك الرئيسية في المرة القادمة. يمكنك التراجع.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translatorcomment>Office&apos;s version; %1 a version number or &quot;unknown&quot;.</translatorcomment>
        <translation>الإصدار: %1</translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <translatorcomment>Office&apos;s update channel; %1 the channel&apos;s name as Microsoft gives it (English), or &quot;unknown&quot;.</translatorcomment>
        <translation>القناة: %1</translation>
    </message>
    <message>
        <source>Its logs are in %1.</source>
        <translatorcomment>The new Outlook&apos;s log folder; %1 a folder path.</translatorcomment>
        <translation>سجلاته موجودة في %1.</translation>
    </message>
    <message>
        <source>the add-in %1 is managed by your administrator</source>
        <translatorcomment>Why an action did not work, in brackets after &quot;did not work&quot;; lower case start. %1 an add-in&apos;s ProgID.</translatorcomment>
        <translation>يدير المسؤول الوظيفة الإضافية %1</translation>
    </message>
    <message>
        <source>the add-in %1 no longer loads at start-up</source>
        <translatorcomment>Why an action did not work; %1 an add-in&apos;s ProgID.</translatorcomment>
        <translation>لم تعد الوظيفة الإضافية %1 تُحمَّل عند البدء</translation>
    </message>
    <message>
        <source>no old value of the add-in %1 is kept</source>
        <translatorcomment>Why Undo did not work; %1 an add-in&apos;s ProgID.</translatorcomment>
        <translation>لا توجد قيمة قديمة محفوظة للوظيفة الإضافية %1</translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translatorcomment>Why the update did not start; %1 a program&apos;s path.</translatorcomment>
        <translation>%1 غير موجود</translation>
    </message>
    <message>
        <source>the switch %1 is not offered</source>
        <translatorcomment>Why a restart with a switch did not run; %1 a switch such as /resetnavpane.</translatorcomment>
        <translation>الخيار %1 غير متاح</translation>
    </message>
    <message>
        <source>Outlook could not be started with %1</source>
        <translatorcomment>Why a restart with a switch did not work; %1 the switch.</translatorcomment>
        <translation>تعذّر تشغيل Outlook مع %1</translation>
    </message>
    <message>
        <source>not set</source>
        <translatorcomment>Filled into &quot;LoadBehavior %3&quot; when the value is missing.</translatorcomment>
        <translation>غير معيّن</translation>
    </message>
    <message>
        <source>unknown</source>
        <translatorcomment>Filled into &quot;Version: %1&quot; or &quot;Channel: %1&quot;.</translatorcomment>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>the old value could not be kept for Undo</source>
        <translatorcomment>Why an action did not work.</translatorcomment>
        <translation>تعذّر حفظ القيمة القديمة للتراجع</translation>
    </message>
    <message>
        <source>Slow add-ins</source>
        <translatorcomment>Step title (bold, one line).</translatorcomment>
        <translation>الوظائف الإضافية البطيئة</translation>
    </message>
    <message>
        <source>Shows which add-ins slow Outlook down or were turned off by Outlook; it only reads and changes nothing.</source>
        <translatorcomment>Step summary, one sentence.</translatorcomment>
        <translation>يعرض الوظائف الإضافية التي تبطئ Outlook أو التي أوقفها Outlook؛ يقرأ فقط ولا يغيّر شيئاً.</translation>
    </message>
    <message>
        <source>Outlook has recorded no add-in load times.</source>
        <translatorcomment>A line of the slow add-ins step.</translatorcomment>
        <translation>لم يسجّل Outlook أي أوقات تحميل للوظائف الإضافية.</translation>
    </message>
    <message>
        <source>Turn an add-in off</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>إيقاف وظيفة إضافية</translation>
    </message>
    <message>
        <source>Stops one of your add-ins from loading when Outlook starts; Outlook starts faster but the add-in&apos;s features are gone until you undo it.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>يمنع إحدى وظائفك الإضافية من التحميل عند بدء Outlook؛ يبدأ Outlook أسرع لكن ميزات الوظيفة الإضافية تغيب حتى تتراجع.</translation>
    </message>
    <message>
        <source>None of your own add-ins loads when Outlook starts.</source>
        <translatorcomment>A line of the turn-off step.</translatorcomment>
        <translation>لا تُحمَّل أي من وظائفك الإضافية عند بدء Outlook.</translation>
    </message>
    <message>
        <source>Bring Outlook&apos;s window back on screen</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>إعادة نافذة Outlook إلى الشاشة</translation>
    </message>
    <message>
        <source>Makes Outlook forget where its window was, so that it opens on your main screen; it costs only the window&apos;s size and place.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>يجعل Outlook ينسى مكان نافذته لتفتح على شاشتك الرئيسية؛ لا يضيع إلا حجم النافذة وموضعها.</translation>
    </message>
    <message>
        <source>Bring the window back</source>
        <translatorcomment>Button.</translatorcomment>
        <translation>إعادة النافذة</translation>
    </message>
    <message>
        <source>Outlook keeps no window position of its own at the moment.</source>
        <translatorcomment>A line of the window step.</translatorcomment>
        <translation>لا يحتفظ Outlook حالياً بموضع نافذة خاص به.</translation>
    </message>
    <message>
        <source>Undo: restore the window position</source>
        <translatorcomment>Button.</translatorcomment>
        <translation>تراجع: استعادة موضع النافذة</translation>
    </message>
    <message>
        <source>The window position saved before is written back.</source>
        <translatorcomment>Asked before Undo of the window step.</translatorcomment>
        <translation>يُعاد كتابة موضع النافذة المحفوظ سابقاً.</translation>
    </message>
    <message>
        <source>Office updates</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>تحديثات Office</translation>
    </message>
    <message>
        <source>Installs Office&apos;s latest fixes through Office&apos;s own update dialog; Office closes its apps only after asking you.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>يثبّت أحدث إصلاحات Office عبر نافذة التحديث الخاصة به؛ لا يغلق Office تطبيقاته إلا بعد سؤالك.</translation>
    </message>
    <message>
        <source>Update now</source>
        <translatorcomment>Button.</translatorcomment>
        <translation>التحديث الآن</translation>
    </message>
    <message>
        <source>Office&apos;s update dialog opens and looks for updates. It asks before it closes any Office app.</source>
        <translatorcomment>Asked before Office&apos;s update starts.</translatorcomment>
        <translation>تفتح نافذة تحديث Office وتبحث عن التحديثات. وتسأل قبل إغلاق أي تطبيق من Office.</translation>
    </message>
    <message>
        <source>Reset the navigation pane</source>
        <translatorcomment>Step title. Use Outlook&apos;s own name of the navigation pane in your language.</translatorcomment>
        <translation>إعادة تعيين جزء التنقل</translation>
    </message>
    <message>
        <source>Fixes a navigation pane that is blank or will not open; your Navigation Pane customisations are removed.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>يصلح جزء تنقل فارغاً أو لا يفتح؛ تُزال تخصيصاتك لجزء التنقل.</translation>
    </message>
    <message>
        <source>Outlook is closed the careful way and started again with /resetnavpane. Your Navigation Pane customisations are removed.</source>
        <translatorcomment>Asked before the restart with /resetnavpane (keep the switch).</translatorcomment>
        <translation>يُغلق Outlook بعناية ثم يُشغَّل مجدداً مع /resetnavpane. تُزال تخصيصاتك لجزء التنقل.</translation>
    </message>
    <message>
        <source>Clear reminders that will not go away</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>مسح التذكيرات التي لا تختفي</translation>
    </message>
    <message>
        <source>Rebuilds Outlook&apos;s reminders from your calendar and tasks; reminders you dismissed may show once more.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>يعيد بناء تذكيرات Outlook من التقويم والمهام؛ قد تظهر التذكيرات التي تجاهلتها مرة أخرى.</translation>
    </message>
    <message>
        <source>Outlook is closed the careful way and started again with /cleanreminders. Its reminders are built again from your calendar and tasks.</source>
        <translatorcomment>Asked before the restart with /cleanreminders (keep the switch).</translatorcomment>
        <translation>يُغلق Outlook بعناية ثم يُشغَّل مجدداً مع /cleanreminders. تُبنى تذكيراته من جديد من التقويم والمهام.</translation>
    </message>
    <message>
        <source>Repair Office</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>إصلاح Office</translation>
    </message>
    <message>
        <source>Quick Repair fixes Office&apos;s program files without touching your mail; it needs an administrator.</source>
        <translatorcomment>Step summary. Use Microsoft&apos;s name of Quick Repair in your language.</translatorcomment>
        <translation>يصلح الإصلاح السريع ملفات برنامج Office دون المساس ببريدك؛ ويحتاج إلى مسؤول.</translation>
    </message>
    <message>
        <source>In Settings, find Microsoft 365 in the list of apps, choose Modify, then Quick Repair.</source>
        <translatorcomment>An instruction. Use the names Windows shows in your language.</translatorcomment>
        <translation>في الإعدادات، ابحث عن Microsoft 365 في قائمة التطبيقات، واختر تعديل، ثم إصلاح سريع.</translation>
    </message>
    <message>
        <source>Open Settings&apos; apps page</source>
        <translatorcomment>Button; opens the Apps page of Windows Settings.</translatorcomment>
        <translation>فتح صفحة التطبيقات</translation>
    </message>
    <message>
        <source>Repair the new Outlook</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>إصلاح Outlook الجديد</translation>
    </message>
    <message>
        <source>Repair keeps your data. Reset also exists there, but it deletes the new Outlook&apos;s data and sign-in, so this program never runs it.</source>
        <translatorcomment>Step summary. Repair and Reset are the names of the two buttons in Windows Settings.</translatorcomment>
        <translation>يحتفظ الإصلاح ببياناتك. توجد أيضاً إعادة التعيين، لكنها تحذف بيانات Outlook الجديد وتسجيل الدخول، لذا لا يشغّلها هذا البرنامج أبداً.</translation>
    </message>
    <message>
        <source>In Settings, choose Repair under Reset.</source>
        <translatorcomment>An instruction; Repair and Reset as Windows Settings names them.</translatorcomment>
        <translation>في الإعدادات، اختر إصلاح ضمن إعادة التعيين.</translation>
    </message>
    <message>
        <source>Open the new Outlook&apos;s settings</source>
        <translatorcomment>Button; opens the new Outlook&apos;s page in Windows Settings.</translatorcomment>
        <translation>فتح إعدادات Outlook الجديد</translation>
    </message>
    <message>
        <source>The new Outlook&apos;s own diagnostics</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>تشخيصات Outlook الجديد الخاصة</translation>
    </message>
    <message>
        <source>The new Outlook collects its own diagnostics for Microsoft&apos;s support; it changes nothing.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>يجمع Outlook الجديد تشخيصاته الخاصة لدعم Microsoft؛ ولا يغيّر شيئاً.</translation>
    </message>
    <message>
        <source>In the new Outlook: Help, then Collect diagnostics.</source>
        <translatorcomment>An instruction; the menu names as the new Outlook shows them.</translatorcomment>
        <translation>في Outlook الجديد: تعليمات، ثم جمع التشخيصات.</translation>
    </message>
    <message>
        <source>Outlook keeps no window position</source>
        <translatorcomment>Why an action did not work (after &quot;did not work&quot;).</translatorcomment>
        <translation>لا يحتفظ Outlook بموضع نافذة</translation>
    </message>
    <message>
        <source>no window position is kept</source>
        <translatorcomment>Why Undo did not work.</translatorcomment>
        <translation>لا يوجد موضع نافذة محفوظ</translation>
    </message>
    <message>
        <source>Office&apos;s updates are managed by your administrator</source>
        <translatorcomment>Why the update did not start.</translatorcomment>
        <translation>يدير المسؤول تحديثات Office</translation>
    </message>
    <message>
        <source>CommonProgramFiles is not set</source>
        <translatorcomment>Why the update did not start; CommonProgramFiles is an environment variable: keep it.</translatorcomment>
        <translation>المتغير CommonProgramFiles غير معيّن</translation>
    </message>
    <message>
        <source>Managed by your administrator.</source>
        <translatorcomment>A line of a step that a policy of the computer holds.</translatorcomment>
        <translation>يديره المسؤول.</translation>
    </message>
    <message>
        <source>the action failed</source>
        <translatorcomment>Why an action did not work when nothing more is known.</translatorcomment>
        <translation>فشل الإجراء</translation>
    </message>
</context>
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
    <message>
        <source>Unsaved changes in Outlook are lost.</source>
        <translatorcomment>Said with the button that ends Outlook at once; also shown under the two choices.</translatorcomment>
        <translation>تُفقد التغييرات غير المحفوظة في Outlook.</translation>
    </message>
    <message>
        <source>End Outlook now</source>
        <translatorcomment>Button while Outlook waits for an answer; ends Outlook at once. Short: one line, about 150 px.</translatorcomment>
        <translation>إنهاء Outlook الآن</translation>
    </message>
    <message>
        <source>Ends Outlook at once. %1</source>
        <translatorcomment>Screen-reader description of the &quot;End Outlook now&quot; button; %1 is &quot;Unsaved changes in Outlook are lost.&quot;</translatorcomment>
        <translation>ينهي Outlook فوراً. %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>Button beside &quot;End Outlook now&quot;: stops the restart. Fixed width of 110 px: keep it very short.</translatorcomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Stops the restart and leaves Outlook as it is</source>
        <translatorcomment>Screen-reader description of the Cancel button.</translatorcomment>
        <translation>يوقف إعادة التشغيل ويترك Outlook كما هو</translation>
    </message>
    <message>
        <source>Outlook is ended in %1 s if it does not close.</source>
        <translatorcomment>Countdown under the choices; %1 is the number of seconds left, &quot;s&quot; the unit.</translatorcomment>
        <translation>سيُنهى Outlook خلال %1 ث إن لم يُغلق.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translatorcomment>Hint under the two choices: %1 is the button &quot;End Outlook now&quot;, %2 &quot;Unsaved changes in Outlook are lost.&quot; Use your language&apos;s quotation marks.</translatorcomment>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Asking Outlook to close…</source>
        <translatorcomment>Status line of the busy overlay while Outlook is asked to close. Keep the ellipsis character.</translatorcomment>
        <translation>جارٍ طلب إغلاق Outlook…</translation>
    </message>
    <message>
        <source>Outlook is asking you something. Answer it in Outlook&apos;s window.</source>
        <translatorcomment>Status line while Outlook shows its own question (for instance whether to save changes).</translatorcomment>
        <translation>يطرح Outlook عليك سؤالاً. أجب عنه في نافذة Outlook.</translation>
    </message>
    <message>
        <source>Ending Outlook…</source>
        <translatorcomment>Status line while Outlook is ended by force.</translatorcomment>
        <translation>جارٍ إنهاء Outlook…</translation>
    </message>
    <message>
        <source>Starting Outlook…</source>
        <translatorcomment>Status line while Outlook is started.</translatorcomment>
        <translation>جارٍ تشغيل Outlook…</translation>
    </message>
    <message>
        <source>Starting Outlook in Safe Mode…</source>
        <translatorcomment>Status line while Outlook is started in Safe Mode (use Outlook&apos;s own name for Safe Mode).</translatorcomment>
        <translation>جارٍ تشغيل Outlook في الوضع الآمن…</translation>
    </message>
    <message>
        <source>Checking that Outlook started…</source>
        <translatorcomment>Status line while the program checks that Outlook came up.</translatorcomment>
        <translation>جارٍ التحقق من تشغيل Outlook…</translation>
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
    <message>
        <source>Step %1: %2</source>
        <translatorcomment>Screen-reader name of a numbered step of a guide: %1 its number, %2 its title.</translatorcomment>
        <translation>الخطوة %1: %2</translation>
    </message>
    <message>
        <source>- If Outlook asks whether to save your changes, answer it in Outlook&apos;s window. Cancel keeps Outlook open; &apos;End Outlook now&apos; closes it without saving.</source>
        <translatorcomment>A point under &quot;Good to know&quot;. Cancel and &apos;End Outlook now&apos; are the overlay&apos;s two buttons: use their translations.</translatorcomment>
        <translation>- إذا سأل Outlook عن حفظ تغييراتك، فأجب في نافذة Outlook. يُبقي «إلغاء» Outlook مفتوحاً؛ ويغلقه «إنهاء Outlook الآن» دون حفظ.</translation>
    </message>
    <message>
        <source>Restart did not help? Open the next steps</source>
        <translatorcomment>A link at the end of the Kelvara Outlook guide; it opens the Next steps window. One line.</translatorcomment>
        <translation>لم تُجدِ إعادة التشغيل؟ افتح الخطوات التالية</translation>
    </message>
    <message>
        <source>The new Outlook starts in Safe Mode with --safe, which leaves out PST files, S/MIME, offline use and web add-ins. Its add-ins are managed in its own settings.</source>
        <translatorcomment>A paragraph of the Safe Mode guide; keep --safe, PST and S/MIME.</translatorcomment>
        <translation>يبدأ Outlook الجديد في الوضع الآمن مع --safe، دون ملفات PST وS/MIME والعمل دون اتصال والوظائف الإضافية للويب. تُدار وظائفه الإضافية من إعداداته الخاصة.</translation>
    </message>
    <message>
        <source>Safe Mode did not help? Open the next steps</source>
        <translatorcomment>A link at the end of the Safe Mode guide; it opens the Next steps window. One line.</translatorcomment>
        <translation>لم يُجدِ الوضع الآمن؟ افتح الخطوات التالية</translation>
    </message>
    <message>
        <source>Closes this guide and opens the Next steps window</source>
        <translatorcomment>Screen-reader description of the two links to the next steps.</translatorcomment>
        <translation>يغلق هذا الدليل ويفتح نافذة الخطوات التالية</translation>
    </message>
    <message>
        <source>tab %1 of %2</source>
        <translatorcomment>Screen-reader description of a guide tab: %1 its position, %2 the number of tabs. Lower case, as screen readers say it after the name.</translatorcomment>
        <translation>علامة التبويب %1 من %2</translation>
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
    <message>
        <source>Could not restart Outlook. Outlook could not be closed: close it yourself, or restart Windows, and try again.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>تعذرت إعادة تشغيل Outlook. تعذّر إغلاق Outlook: أغلقه بنفسك أو أعد تشغيل Windows ثم حاول مجدداً.</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Outlook runs as administrator: close it yourself, or start Kelvara Outlook as administrator.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>تعذرت إعادة تشغيل Outlook. يعمل Outlook كمسؤول: أغلقه بنفسك أو شغّل Kelvara Outlook كمسؤول.</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Outlook was started but did not come up: wait a moment, then start it yourself if it does not appear.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>تعذرت إعادة تشغيل Outlook. بدأ Outlook لكنه لم يظهر: انتظر لحظة، ثم شغّله بنفسك إن لم يظهر.</translation>
    </message>
    <message>
        <source>Could not restart Outlook. The new Outlook for Windows could not be started: start it yourself from the Start menu.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>تعذرت إعادة تشغيل Outlook. تعذّر تشغيل Outlook الجديد لنظام Windows: شغّله بنفسك من قائمة ابدأ.</translation>
    </message>
    <message>
        <source>Could not restart Outlook. It could not be checked whether Outlook started: look whether its window opened.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>تعذرت إعادة تشغيل Outlook. تعذّر التحقق من بدء Outlook: تحقق مما إذا فُتحت نافذته.</translation>
    </message>
    <message>
        <source>Details are in the log file:</source>
        <translatorcomment>Under a failure box&apos;s text; the log file&apos;s path follows on the next line.</translatorcomment>
        <translation>التفاصيل في ملف السجل:</translation>
    </message>
    <message>
        <source>Still not working?</source>
        <translatorcomment>Under the box after a second restart within minutes, beside the &quot;Next steps&quot; button.</translatorcomment>
        <translation>ألا يزال لا يعمل؟</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translatorcomment>Button of the outcome box that opens the Next steps window; short.</translatorcomment>
        <translation>الخطوات التالية</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::NextStepsDialog</name>
    <message>
        <source>Save a report for your help desk</source>
        <translatorcomment>Button (fixed at 280 px) and the title of the folder dialog; keep it short.</translatorcomment>
        <translation>حفظ تقرير لمكتب الدعم</translation>
    </message>
    <message>
        <source>Next steps - %1</source>
        <translatorcomment>Window title; %1 is the product name.</translatorcomment>
        <translation>الخطوات التالية - %1</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translatorcomment>Hero title, 20 px bold, beside the subtitle.</translatorcomment>
        <translation>الخطوات التالية</translation>
    </message>
    <message>
        <source>When a restart does not help: what to try next.</source>
        <translatorcomment>Subtitle beside the hero title; short.</translatorcomment>
        <translation>عندما لا تُجدي إعادة التشغيل: ماذا تجرّب بعد ذلك.</translation>
    </message>
    <message>
        <source>Steps</source>
        <translatorcomment>Screen-reader name of the scrolling list of steps.</translatorcomment>
        <translation>الخطوات</translation>
    </message>
    <message>
        <source>Scroll with the arrow and page keys</source>
        <translatorcomment>Screen-reader description of the list of steps.</translatorcomment>
        <translation>مرّر باستخدام مفاتيح الأسهم والصفحات</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>Screen-reader name of the status line under the steps.</translatorcomment>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Saves one ZIP file with the log and a summary of this computer&apos;s Outlook, for your help desk. Nothing leaves the computer.</source>
        <translatorcomment>Screen-reader description of the report button.</translatorcomment>
        <translation>يحفظ ملف ZIP واحداً يضم السجل وملخصاً عن Outlook في هذا الكمبيوتر لمكتب الدعم. لا يغادر أي شيء الكمبيوتر.</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>Button (fixed at 120 px).</translatorcomment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Closes the Next steps window</source>
        <translatorcomment>Screen-reader description of the Close button.</translatorcomment>
        <translation>يغلق نافذة الخطوات التالية</translation>
    </message>
    <message>
        <source>Neither classic Outlook nor the new Outlook is installed for you on this computer.</source>
        <translatorcomment>Shown instead of the steps.</translatorcomment>
        <translation>لم يُثبَّت لك على هذا الكمبيوتر Outlook الكلاسيكي ولا Outlook الجديد.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>Screen-reader description of an action button: %1 the step&apos;s title, %2 what the action does.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Go on?</source>
        <translatorcomment>Ends the question asked before an action.</translatorcomment>
        <translation>هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Working: %1...</source>
        <translatorcomment>Status line while an action runs; %1 the action&apos;s button text.</translatorcomment>
        <translation>جارٍ التنفيذ: %1...</translation>
    </message>
    <message>
        <source>%1: done.</source>
        <translatorcomment>Status line after an action; %1 the action&apos;s button text.</translatorcomment>
        <translation>%1: تم.</translation>
    </message>
    <message>
        <source>%1: did not work (%2).</source>
        <translatorcomment>Status line after an action that failed; %1 the action&apos;s button text, %2 the reason.</translatorcomment>
        <translation>%1: لم ينجح (%2).</translation>
    </message>
    <message>
        <source>Report saved: %1</source>
        <translatorcomment>Status line; %1 the report file&apos;s path.</translatorcomment>
        <translation>حُفظ التقرير: %1</translation>
    </message>
    <message>
        <source>The report is saved as %1. Send it to your help desk.</source>
        <translatorcomment>Message box after the report was saved; %1 its path.</translatorcomment>
        <translation>حُفظ التقرير باسم %1. أرسله إلى مكتب الدعم.</translation>
    </message>
    <message>
        <source>The report could not be saved.</source>
        <translatorcomment>Status line.</translatorcomment>
        <translation>تعذّر حفظ التقرير.</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translatorcomment>Message box; %1 the reason the system gives.</translatorcomment>
        <translation>تعذّر حفظ التقرير: %1</translation>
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
