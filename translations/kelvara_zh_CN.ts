<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translatorcomment>Not a text: LTR for a left-to-right language, RTL for a right-to-left one. It mirrors the window.</translatorcomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::BrandWordmark</name>
    <message>
        <source>Kelvara Outlook by ZORVIK</source>
        <translatorcomment>The product&apos;s full name, said by screen readers for the wordmark. Keep both names; translate only &apos;by&apos;.</translatorcomment>
        <translation>Kelvara Outlook（ZORVIK 出品）</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::BusyOverlay</name>
    <message>
        <source>Working...</source>
        <translatorcomment>Busy overlay while no more precise text is given.</translatorcomment>
        <translation>正在处理...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translatorcomment>Screen-reader name of the busy progress bar.</translatorcomment>
        <translation>进度</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::HelpDialog</name>
    <message>
        <source>Safe Mode</source>
        <translatorcomment>Tab name. Use the name Microsoft Outlook uses for /safe in your language.</translatorcomment>
        <translation>安全模式</translation>
    </message>
    <message>
        <source>Support</source>
        <translatorcomment>Tab name.</translatorcomment>
        <translation>支持</translation>
    </message>
    <message>
        <source>How to Use - %1</source>
        <translatorcomment>Window title; %1 is the product name.</translatorcomment>
        <translation>使用方法 - %1</translation>
    </message>
    <message>
        <source>How to Use Kelvara Outlook</source>
        <translatorcomment>Hero title of the guide; one line at 20 px bold, beside the subtitle. Keep it short.</translatorcomment>
        <translation>Kelvara Outlook 使用方法</translation>
    </message>
    <message>
        <source>Restarts and support, step by step.</source>
        <translatorcomment>Subtitle beside the hero title; short.</translatorcomment>
        <translation>重启与支持，分步说明。</translation>
    </message>
    <message>
        <source>Guides</source>
        <translatorcomment>Screen-reader name of the tab view.</translatorcomment>
        <translation>指南</translation>
    </message>
    <message>
        <source>How to restart Outlook, start it in Safe Mode, and reach support</source>
        <translatorcomment>Screen-reader description of the tab view.</translatorcomment>
        <translation>如何重启 Outlook、以安全模式启动以及联系支持</translation>
    </message>
    <message>
        <source>Guide tabs</source>
        <translatorcomment>Screen-reader name of the tab bar.</translatorcomment>
        <translation>指南选项卡</translation>
    </message>
    <message>
        <source>Choose a guide with the left and right arrow keys</source>
        <translatorcomment>Screen-reader hint for the tab bar.</translatorcomment>
        <translation>使用左右方向键选择指南</translation>
    </message>
    <message>
        <source>When and how to restart Outlook</source>
        <translatorcomment>Tooltip of the first tab.</translatorcomment>
        <translation>何时以及如何重启 Outlook</translation>
    </message>
    <message>
        <source>When and how to start Outlook in Safe Mode</source>
        <translatorcomment>Tooltip of the second tab.</translatorcomment>
        <translation>何时以及如何以安全模式启动 Outlook</translation>
    </message>
    <message>
        <source>How to reach support, and where the log is</source>
        <translatorcomment>Tooltip of the third tab.</translatorcomment>
        <translation>如何联系支持以及日志位置</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translatorcomment>Button, 190 px wide; %1 is the website without https:// (www.zorvik.com). Keep it very short.</translatorcomment>
        <translation>访问 %1</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translatorcomment>Screen-reader description; %1 is the website address.</translatorcomment>
        <translation>在网页浏览器中打开 %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>Button, 120 px wide.</translatorcomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Closes the How to Use window</source>
        <translatorcomment>Screen-reader description of the Close button.</translatorcomment>
        <translation>关闭使用方法窗口</translation>
    </message>
    <message>
        <source>%1 guide</source>
        <translatorcomment>Screen-reader name of a guide&apos;s scrolling card; %1 is the tab&apos;s name.</translatorcomment>
        <translation>%1 指南</translation>
    </message>
    <message>
        <source>Scroll with the arrow and page keys</source>
        <translatorcomment>Screen-reader hint.</translatorcomment>
        <translation>使用方向键和翻页键滚动</translation>
    </message>
    <message>
        <source>When to use &apos;Restart Outlook&apos;</source>
        <translatorcomment>Heading. &apos;Restart Outlook&apos; is the main window&apos;s button: use the same translation.</translatorcomment>
        <translation>何时使用“重启 Outlook”</translation>
    </message>
    <message>
        <source>Use this when Outlook is frozen, hung, slow to respond, refusing to send/receive, or stuck on the splash screen.</source>
        <translation>当 Outlook 冻结、挂起、响应缓慢、无法收发邮件或卡在启动画面时使用。</translation>
    </message>
    <message>
        <source>Click &apos;Restart Outlook&apos;</source>
        <translatorcomment>Step title; same button name as in the main window.</translatorcomment>
        <translation>点击“重启 Outlook”</translation>
    </message>
    <message>
        <source>The app force-closes any running Outlook process safely.</source>
        <translation>本程序会安全地强制关闭正在运行的 Outlook。</translation>
    </message>
    <message>
        <source>Wait a second</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>稍等片刻</translation>
    </message>
    <message>
        <source>A progress indicator appears while Outlook is being closed and reopened.</source>
        <translation>关闭并重新打开 Outlook 时会显示进度指示。</translation>
    </message>
    <message>
        <source>Outlook launches fresh</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Outlook 全新启动</translation>
    </message>
    <message>
        <source>Outlook starts again with your default profile - just like a normal launch.</source>
        <translation>Outlook 使用默认配置文件重新启动，与正常启动一样。</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>须知</translation>
    </message>
    <message>
        <source>- Unsent emails in the Outbox are preserved.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;.</translatorcomment>
        <translation>- 发件箱中未发送的邮件会保留。</translation>
    </message>
    <message>
        <source>- Your PST/OST data files are not touched.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;. PST/OST are file types, not translated.</translatorcomment>
        <translation>- 不会改动您的 PST/OST 数据文件。</translation>
    </message>
    <message>
        <source>- If Outlook is already closed, this will simply open it.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;.</translatorcomment>
        <translation>- 如果 Outlook 已关闭，则直接将其打开。</translation>
    </message>
    <message>
        <source>When to use &apos;Start Safe Mode&apos;</source>
        <translatorcomment>Heading; &apos;Start Safe Mode&apos; is the main window&apos;s button: same translation.</translatorcomment>
        <translation>何时使用“安全模式启动”</translation>
    </message>
    <message>
        <source>Safe Mode launches Outlook with all add-ins disabled. Use it when Outlook crashes immediately on launch, behaves strangely, or you suspect a broken add-in.</source>
        <translation>安全模式会在禁用所有加载项的情况下启动 Outlook。当 Outlook 一启动就崩溃、行为异常或您怀疑某个加载项损坏时使用。</translation>
    </message>
    <message>
        <source>Click &apos;Start Safe Mode&apos;</source>
        <translatorcomment>Step title; same button name as in the main window.</translatorcomment>
        <translation>点击“安全模式启动”</translation>
    </message>
    <message>
        <source>Any running Outlook is closed first, then relaunched with the /safe switch.</source>
        <translatorcomment>/safe is Outlook&apos;s command-line switch: keep it.</translatorcomment>
        <translation>先关闭正在运行的 Outlook，再使用 /safe 开关重新启动。</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>诊断</translation>
    </message>
    <message>
        <source>If Outlook works fine in Safe Mode, an add-in is the culprit. Disable add-ins one by one to find the offender (File &gt; Options &gt; Add-ins).</source>
        <translatorcomment>The menu path is Outlook&apos;s own: use Outlook&apos;s names in your language.</translatorcomment>
        <translation>如果 Outlook 在安全模式下运行正常，问题出在加载项。逐个禁用加载项以找出问题所在（文件 &gt; 选项 &gt; 加载项）。</translation>
    </message>
    <message>
        <source>Return to normal</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>恢复正常</translation>
    </message>
    <message>
        <source>Close Outlook and use &apos;Restart Outlook&apos; to resume normal mode.</source>
        <translatorcomment>Same button name as in the main window.</translatorcomment>
        <translation>关闭 Outlook，然后使用“重启 Outlook”恢复正常模式。</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>需要帮助？</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>Screen-reader name of a contact row: %1 the row&apos;s key (Email), %2 its value. Keep both.</translatorcomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translatorcomment>Screen-reader description of a link; %1 is the address.</translatorcomment>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translatorcomment>Contact row key, 110 px wide at small bold.</translatorcomment>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Website</source>
        <translatorcomment>Contact row key, 110 px wide.</translatorcomment>
        <translation>网站</translation>
    </message>
    <message>
        <source>Hours</source>
        <translatorcomment>Contact row key, 110 px wide: the support&apos;s opening hours.</translatorcomment>
        <translation>服务时间</translation>
    </message>
    <message>
        <source>Mon - Sat, 10:00 - 18:00 IST</source>
        <translatorcomment>Support hours; IST is India Standard Time: keep it and the times.</translatorcomment>
        <translation>周一至周六 10:00 - 18:00 (IST)</translation>
    </message>
    <message>
        <source>Frequently asked</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Q. Where are my logs?</source>
        <translatorcomment>Keep a short question prefix like &apos;Q.&apos;.</translatorcomment>
        <translation>问：日志在哪里？</translation>
    </message>
    <message>
        <source>A. %LOCALAPPDATA%\ZORVIK\KelvaraOutlook\app.log</source>
        <translatorcomment>Keep the path exactly; translate only the answer prefix &apos;A.&apos;.</translatorcomment>
        <translation>答：%LOCALAPPDATA%\ZORVIK\KelvaraOutlook\app.log</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::MainWindow</name>
    <message>
        <source>%1 logo</source>
        <translatorcomment>Screen-reader name of the header logo; %1 is the product name.</translatorcomment>
        <translation>%1 徽标</translation>
    </message>
    <message>
        <source>Help</source>
        <translatorcomment>Header button, only 88 px wide: one short word.</translatorcomment>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Opens the How-to-Use guide</source>
        <translatorcomment>Screen-reader description of the Help buttons.</translatorcomment>
        <translation>打开使用指南</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translatorcomment>Screen-reader name of the version pill; %1 is the version number.</translatorcomment>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translatorcomment>Screen-reader description; %1 is the website address.</translatorcomment>
        <translation>在网页浏览器中打开 %1</translation>
    </message>
    <message>
        <source>What VirusTotal reports about this program; opens its report page</source>
        <translatorcomment>Screen-reader description of the trust badge; VirusTotal is a name.</translatorcomment>
        <translation>VirusTotal 对本程序的报告；打开其报告页面</translation>
    </message>
    <message>
        <source>Made by %1  |  Fix it fast, get back to work.</source>
        <translatorcomment>Footer notice, one line in little space; %1 is the publisher. Keep it short.</translatorcomment>
        <translation>%1 出品  |  快速修复，马上复工。</translation>
    </message>
    <message>
        <source> Bringing stuck Outlook back to life - in a single click.</source>
        <translatorcomment>Tagline under the wordmark, one line; keep the leading space.</translatorcomment>
        <translation> 一键让卡住的 Outlook 恢复正常。</translation>
    </message>
    <message>
        <source>WHAT YOU GET</source>
        <translatorcomment>Caption in capitals where the script has them.</translatorcomment>
        <translation>功能亮点</translation>
    </message>
    <message>
        <source>One-Click Recovery</source>
        <translatorcomment>Feature tile title.</translatorcomment>
        <translation>一键恢复</translation>
    </message>
    <message>
        <source>Force-close a frozen Outlook and start it fresh - no Task Manager needed.</source>
        <translatorcomment>Feature tile text.</translatorcomment>
        <translation>强制关闭冻结的 Outlook 并重新启动，无需任务管理器。</translation>
    </message>
    <message>
        <source>Add-in Troubleshooting</source>
        <translatorcomment>Feature tile title.</translatorcomment>
        <translation>加载项故障排除</translation>
    </message>
    <message>
        <source>Open Outlook in Safe Mode to diagnose misbehaving add-ins and profiles.</source>
        <translatorcomment>Feature tile text.</translatorcomment>
        <translation>以安全模式打开 Outlook，诊断异常的加载项和配置文件。</translation>
    </message>
    <message>
        <source>Closes Outlook completely and starts it again with your normal profile.</source>
        <translatorcomment>Card text, wraps at 320 px over at most two or three lines.</translatorcomment>
        <translation>完全关闭 Outlook，并以您的常规配置文件重新启动。</translation>
    </message>
    <message>
        <source>Restart Outlook</source>
        <translatorcomment>The main button; the guide refers to it by this name.</translatorcomment>
        <translation>重启 Outlook</translation>
    </message>
    <message>
        <source>Start in Safe Mode</source>
        <translatorcomment>Card title.</translatorcomment>
        <translation>以安全模式启动</translation>
    </message>
    <message>
        <source>Launches Outlook with add-ins disabled - perfect for diagnostics.</source>
        <translatorcomment>Card text, wraps at 320 px.</translatorcomment>
        <translation>在禁用加载项的情况下启动 Outlook，非常适合诊断。</translation>
    </message>
    <message>
        <source>Start Safe Mode</source>
        <translatorcomment>The second button; the guide refers to it by this name.</translatorcomment>
        <translation>安全模式启动</translation>
    </message>
    <message>
        <source>New here? Take a minute to see how Kelvara Outlook works.</source>
        <translatorcomment>One line beside a button: keep it short.</translatorcomment>
        <translation>初次使用？花一分钟了解 Kelvara Outlook 的用法。</translation>
    </message>
    <message>
        <source>The How-to-Use guide walks you through every step, one at a time.</source>
        <translatorcomment>One line beside a button: keep it short.</translatorcomment>
        <translation>使用指南会逐步引导您完成每一步。</translation>
    </message>
    <message>
        <source>Open How-to-Use</source>
        <translatorcomment>Button, 170 px wide: keep it short.</translatorcomment>
        <translation>打开使用指南</translation>
    </message>
    <message>
        <source>Starting Outlook in Safe Mode...</source>
        <translatorcomment>Busy overlay over a 240 px progress bar: no wider than the bar.</translatorcomment>
        <translation>正在以安全模式启动 Outlook...</translation>
    </message>
    <message>
        <source>Restoring Outlook...</source>
        <translatorcomment>Busy overlay over a 240 px progress bar: no wider than the bar.</translatorcomment>
        <translation>正在恢复 Outlook...</translation>
    </message>
    <message>
        <source>Outlook has been restarted in %1.</source>
        <translatorcomment>Outcome box; %1 is &apos;Safe Mode&apos; or &apos;normal mode&apos; (next two texts).</translatorcomment>
        <translation>Outlook 已在%1下重新启动。</translation>
    </message>
    <message>
        <source>Safe Mode</source>
        <translatorcomment>Fills %1 of &apos;Outlook has been restarted in %1.&apos;</translatorcomment>
        <translation>安全模式</translation>
    </message>
    <message>
        <source>normal mode</source>
        <translatorcomment>Fills %1 of &apos;Outlook has been restarted in %1.&apos;</translatorcomment>
        <translation>正常模式</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Make sure Microsoft Outlook is installed.</source>
        <translatorcomment>Failure box.</translatorcomment>
        <translation>无法重启 Outlook。请确认已安装 Microsoft Outlook。</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::Startup</name>
    <message>
        <source>The application could not start.</source>
        <translatorcomment>Start-up failure box, first line.</translatorcomment>
        <translation>应用程序无法启动。</translation>
    </message>
    <message>
        <source>Please contact ZORVIK support.</source>
        <translatorcomment>Start-up failure box, last line; ZORVIK is the vendor.</translatorcomment>
        <translation>请联系 ZORVIK 支持。</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::TrustBadge</name>
    <message>
        <source>Trust: status unavailable</source>
        <translatorcomment>Footer badge, little space.</translatorcomment>
        <translation>信任：不可用</translation>
    </message>
    <message>
        <source>Trust: %1</source>
        <translatorcomment>Footer badge; %1 is the scan service&apos;s own label (English).</translatorcomment>
        <translation>信任：%1</translation>
    </message>
    <message>
        <source>Trust: %1/%2 - review</source>
        <translatorcomment>Footer badge; %1 clean of %2 scanners.</translatorcomment>
        <translation>信任：%1/%2 - 请检查</translation>
    </message>
    <message>
        <source>Trust: new build, not yet scanned</source>
        <translatorcomment>Footer badge.</translatorcomment>
        <translation>信任：新版本，尚未扫描</translation>
    </message>
    <message>
        <source>Trust score: checking...</source>
        <translatorcomment>Footer badge while the lookup runs.</translatorcomment>
        <translation>信任：正在检查...</translation>
    </message>
</context>
</TS>
