<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>NextSteps</name>
    <message>
        <source>%1 (%2): %3 ms</source>
        <translatorcomment>A line of the slow add-ins step: %1 the add-in&apos;s name, %2 its ProgID, %3 its load time in milliseconds.</translatorcomment>
        <translation>%1 (%2): %3 ミリ秒</translation>
    </message>
    <message>
        <source>%1: %2 ms</source>
        <translatorcomment>A line of the slow add-ins step: %1 the add-in&apos;s name, %2 its load time in milliseconds.</translatorcomment>
        <translation>%1: %2 ミリ秒</translation>
    </message>
    <message>
        <source>Disabled by Outlook: %1 - %2</source>
        <translatorcomment>%1 an add-in&apos;s name, %2 the reason Outlook gives (in Outlook&apos;s own words).</translatorcomment>
        <translation>Outlook により無効化: %1 - %2</translation>
    </message>
    <message>
        <source>Disabled by Outlook: %1</source>
        <translatorcomment>%1 an add-in&apos;s name.</translatorcomment>
        <translation>Outlook により無効化: %1</translation>
    </message>
    <message>
        <source>Registered: %1 (%2), LoadBehavior %3</source>
        <translatorcomment>%1 an add-in&apos;s name, %2 HKCU or HKLM, %3 its LoadBehavior number or &quot;not set&quot;. LoadBehavior is the registry value&apos;s name: keep it.</translatorcomment>
        <translation>登録済み: %1 (%2)、LoadBehavior %3</translation>
    </message>
    <message>
        <source>Registered: %1 (%2, 32-bit), LoadBehavior %3</source>
        <translatorcomment>As the line before, for a 32-bit add-in.</translatorcomment>
        <translation>登録済み: %1 (%2、32 ビット)、LoadBehavior %3</translation>
    </message>
    <message>
        <source>%1: Managed by your administrator.</source>
        <translatorcomment>%1 an add-in&apos;s name; a policy of the computer holds it.</translatorcomment>
        <translation>%1: 管理者が管理しています。</translation>
    </message>
    <message>
        <source>Turn off %1</source>
        <translatorcomment>Button; %1 an add-in&apos;s name.</translatorcomment>
        <translation>%1 をオフにする</translation>
    </message>
    <message>
        <source>Outlook will no longer load the add-in %1 when it starts: its LoadBehavior under HKEY_CURRENT_USER\%2 changes from 3 to 2. The old value is kept so you can undo this.</source>
        <translatorcomment>Asked before an add-in is turned off. %1 its name, %2 its registry key; keep LoadBehavior and HKEY_CURRENT_USER as they are.</translatorcomment>
        <translation>Outlook は起動時にアドイン %1 を読み込まなくなります: HKEY_CURRENT_USER\%2 の LoadBehavior が 3 から 2 に変わります。元の値は保存されるため、元に戻せます。</translation>
    </message>
    <message>
        <source>Undo: turn %1 on again</source>
        <translatorcomment>Button; %1 an add-in&apos;s name.</translatorcomment>
        <translation>元に戻す: %1 を再びオンにする</translation>
    </message>
    <message>
        <source>Outlook will load the add-in %1 again when it starts (LoadBehavior back to 3).</source>
        <translatorcomment>Asked before an add-in is turned on again; %1 its name.</translatorcomment>
        <translation>Outlook は起動時にアドイン %1 を再び読み込みます (LoadBehavior を 3 に戻します)。</translation>
    </message>
    <message>
        <source>Restart Outlook with %1</source>
        <translatorcomment>Button; %1 a command-line switch such as /resetnavpane (keep it as it is).</translatorcomment>
        <translation>%1 で Outlook を再起動</translation>
    </message>
    <message>
        <source>The window position Outlook keeps (HKEY_CURRENT_USER\%1, value Frame) is saved and then deleted; Outlook opens on your main screen the next time it starts. You can undo this.</source>
        <translatorcomment>Asked before the window position is deleted; %1 a registry key. Keep Frame and HKEY_CURRENT_USER.</translatorcomment>
        <translation>Outlook が保持するウィンドウ位置 (HKEY_CURRENT_USER\%1、値 Frame) を保存してから削除します。次回の起動時、Outlook はメイン画面に開きます。元に戻せます。</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translatorcomment>Office&apos;s version; %1 a version number or &quot;unknown&quot;.</translatorcomment>
        <translation>バージョン: %1</translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <translatorcomment>Office&apos;s update channel; %1 the channel&apos;s name as Microsoft gives it (English), or &quot;unknown&quot;.</translatorcomment>
        <translation>チャネル: %1</translation>
    </message>
    <message>
        <source>Its logs are in %1.</source>
        <translatorcomment>The new Outlook&apos;s log folder; %1 a folder path.</translatorcomment>
        <translation>ログは %1 にあります。</translation>
    </message>
    <message>
        <source>the add-in %1 is managed by your administrator</source>
        <translatorcomment>Why an action did not work, in brackets after &quot;did not work&quot;; lower case start. %1 an add-in&apos;s ProgID.</translatorcomment>
        <translation>アドイン %1 は管理者が管理しています</translation>
    </message>
    <message>
        <source>the add-in %1 no longer loads at start-up</source>
        <translatorcomment>Why an action did not work; %1 an add-in&apos;s ProgID.</translatorcomment>
        <translation>アドイン %1 は起動時に読み込まれなくなっています</translation>
    </message>
    <message>
        <source>no old value of the add-in %1 is kept</source>
        <translatorcomment>Why Undo did not work; %1 an add-in&apos;s ProgID.</translatorcomment>
        <translation>アドイン %1 の元の値は保存されていません</translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translatorcomment>Why the update did not start; %1 a program&apos;s path.</translatorcomment>
        <translation>%1 が見つかりません</translation>
    </message>
    <message>
        <source>the switch %1 is not offered</source>
        <translatorcomment>Why a restart with a switch did not run; %1 a switch such as /resetnavpane.</translatorcomment>
        <translation>スイッチ %1 は提供されていません</translation>
    </message>
    <message>
        <source>Outlook could not be started with %1</source>
        <translatorcomment>Why a restart with a switch did not work; %1 the switch.</translatorcomment>
        <translation>%1 で Outlook を起動できませんでした</translation>
    </message>
    <message>
        <source>not set</source>
        <translatorcomment>Filled into &quot;LoadBehavior %3&quot; when the value is missing.</translatorcomment>
        <translation>未設定</translation>
    </message>
    <message>
        <source>unknown</source>
        <translatorcomment>Filled into &quot;Version: %1&quot; or &quot;Channel: %1&quot;.</translatorcomment>
        <translation>不明</translation>
    </message>
    <message>
        <source>the old value could not be kept for Undo</source>
        <translatorcomment>Why an action did not work.</translatorcomment>
        <translation>元に戻すための元の値を保存できませんでした</translation>
    </message>
    <message>
        <source>Slow add-ins</source>
        <translatorcomment>Step title (bold, one line).</translatorcomment>
        <translation>遅いアドイン</translation>
    </message>
    <message>
        <source>Shows which add-ins slow Outlook down or were turned off by Outlook; it only reads and changes nothing.</source>
        <translatorcomment>Step summary, one sentence.</translatorcomment>
        <translation>Outlook を遅くしているアドインや、Outlook が無効にしたアドインを表示します。読み取るだけで、何も変更しません。</translation>
    </message>
    <message>
        <source>Outlook has recorded no add-in load times.</source>
        <translatorcomment>A line of the slow add-ins step.</translatorcomment>
        <translation>Outlook はアドインの読み込み時間を記録していません。</translation>
    </message>
    <message>
        <source>Turn an add-in off</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>アドインをオフにする</translation>
    </message>
    <message>
        <source>Stops one of your add-ins from loading when Outlook starts; Outlook starts faster but the add-in&apos;s features are gone until you undo it.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Outlook の起動時に、あなたのアドインの 1 つが読み込まれないようにします。Outlook の起動は速くなりますが、元に戻すまでそのアドインの機能は使えません。</translation>
    </message>
    <message>
        <source>None of your own add-ins loads when Outlook starts.</source>
        <translatorcomment>A line of the turn-off step.</translatorcomment>
        <translation>Outlook の起動時に読み込まれるあなたのアドインはありません。</translation>
    </message>
    <message>
        <source>Bring Outlook&apos;s window back on screen</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Outlook のウィンドウを画面に戻す</translation>
    </message>
    <message>
        <source>Makes Outlook forget where its window was, so that it opens on your main screen; it costs only the window&apos;s size and place.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Outlook にウィンドウの位置を忘れさせ、メイン画面に開くようにします。失われるのはウィンドウのサイズと位置だけです。</translation>
    </message>
    <message>
        <source>Bring the window back</source>
        <translatorcomment>Button.</translatorcomment>
        <translation>ウィンドウを戻す</translation>
    </message>
    <message>
        <source>Outlook keeps no window position of its own at the moment.</source>
        <translatorcomment>A line of the window step.</translatorcomment>
        <translation>現在、Outlook は独自のウィンドウ位置を保持していません。</translation>
    </message>
    <message>
        <source>Undo: restore the window position</source>
        <translatorcomment>Button.</translatorcomment>
        <translation>元に戻す: ウィンドウ位置を復元</translation>
    </message>
    <message>
        <source>The window position saved before is written back.</source>
        <translatorcomment>Asked before Undo of the window step.</translatorcomment>
        <translation>以前に保存したウィンドウ位置を書き戻します。</translation>
    </message>
    <message>
        <source>Office updates</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Office の更新</translation>
    </message>
    <message>
        <source>Installs Office&apos;s latest fixes through Office&apos;s own update dialog; Office closes its apps only after asking you.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Office 自身の更新ダイアログで最新の修正をインストールします。Office はアプリを閉じる前に必ず確認します。</translation>
    </message>
    <message>
        <source>Update now</source>
        <translatorcomment>Button.</translatorcomment>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Office&apos;s update dialog opens and looks for updates. It asks before it closes any Office app.</source>
        <translatorcomment>Asked before Office&apos;s update starts.</translatorcomment>
        <translation>Office の更新ダイアログが開き、更新を確認します。Office アプリを閉じる前に確認があります。</translation>
    </message>
    <message>
        <source>Reset the navigation pane</source>
        <translatorcomment>Step title. Use Outlook&apos;s own name of the navigation pane in your language.</translatorcomment>
        <translation>ナビゲーション ウィンドウをリセット</translation>
    </message>
    <message>
        <source>Fixes a navigation pane that is blank or will not open; your Navigation Pane customisations are removed.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>空白になった、または開かないナビゲーション ウィンドウを直します。ナビゲーション ウィンドウのカスタマイズは削除されます。</translation>
    </message>
    <message>
        <source>Outlook is closed the careful way and started again with /resetnavpane. Your Navigation Pane customisations are removed.</source>
        <translatorcomment>Asked before the restart with /resetnavpane (keep the switch).</translatorcomment>
        <translation>Outlook を丁寧に閉じてから /resetnavpane で再起動します。ナビゲーション ウィンドウのカスタマイズは削除されます。</translation>
    </message>
    <message>
        <source>Clear reminders that will not go away</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>消えないアラームをクリア</translation>
    </message>
    <message>
        <source>Rebuilds Outlook&apos;s reminders from your calendar and tasks; reminders you dismissed may show once more.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>予定表とタスクから Outlook のアラームを作り直します。閉じたアラームがもう一度表示されることがあります。</translation>
    </message>
    <message>
        <source>Outlook is closed the careful way and started again with /cleanreminders. Its reminders are built again from your calendar and tasks.</source>
        <translatorcomment>Asked before the restart with /cleanreminders (keep the switch).</translatorcomment>
        <translation>Outlook を丁寧に閉じてから /cleanreminders で再起動します。アラームは予定表とタスクから作り直されます。</translation>
    </message>
    <message>
        <source>Repair Office</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Office を修復</translation>
    </message>
    <message>
        <source>Quick Repair fixes Office&apos;s program files without touching your mail; it needs an administrator.</source>
        <translatorcomment>Step summary. Use Microsoft&apos;s name of Quick Repair in your language.</translatorcomment>
        <translation>クイック修復は、メールに触れずに Office のプログラム ファイルを修復します。管理者が必要です。</translation>
    </message>
    <message>
        <source>In Settings, find Microsoft 365 in the list of apps, choose Modify, then Quick Repair.</source>
        <translatorcomment>An instruction. Use the names Windows shows in your language.</translatorcomment>
        <translation>設定のアプリの一覧で Microsoft 365 を探し、[変更]、[クイック修復] の順に選びます。</translation>
    </message>
    <message>
        <source>Open Settings&apos; apps page</source>
        <translatorcomment>Button; opens the Apps page of Windows Settings.</translatorcomment>
        <translation>設定のアプリを開く</translation>
    </message>
    <message>
        <source>Repair the new Outlook</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>新しい Outlook を修復</translation>
    </message>
    <message>
        <source>Repair keeps your data. Reset also exists there, but it deletes the new Outlook&apos;s data and sign-in, so this program never runs it.</source>
        <translatorcomment>Step summary. Repair and Reset are the names of the two buttons in Windows Settings.</translatorcomment>
        <translation>修復ではデータが保持されます。リセットもありますが、新しい Outlook のデータとサインインが削除されるため、このプログラムは実行しません。</translation>
    </message>
    <message>
        <source>In Settings, choose Repair under Reset.</source>
        <translatorcomment>An instruction; Repair and Reset as Windows Settings names them.</translatorcomment>
        <translation>設定の [リセット] で [修復] を選びます。</translation>
    </message>
    <message>
        <source>Open the new Outlook&apos;s settings</source>
        <translatorcomment>Button; opens the new Outlook&apos;s page in Windows Settings.</translatorcomment>
        <translation>新しい Outlook の設定を開く</translation>
    </message>
    <message>
        <source>The new Outlook&apos;s own diagnostics</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>新しい Outlook 自身の診断</translation>
    </message>
    <message>
        <source>The new Outlook collects its own diagnostics for Microsoft&apos;s support; it changes nothing.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>新しい Outlook は Microsoft のサポート向けに独自の診断情報を収集します。何も変更しません。</translation>
    </message>
    <message>
        <source>In the new Outlook: Help, then Collect diagnostics.</source>
        <translatorcomment>An instruction; the menu names as the new Outlook shows them.</translatorcomment>
        <translation>新しい Outlook で: [ヘルプ]、[診断の収集] の順に選びます。</translation>
    </message>
    <message>
        <source>Outlook keeps no window position</source>
        <translatorcomment>Why an action did not work (after &quot;did not work&quot;).</translatorcomment>
        <translation>Outlook はウィンドウ位置を保持していません</translation>
    </message>
    <message>
        <source>no window position is kept</source>
        <translatorcomment>Why Undo did not work.</translatorcomment>
        <translation>ウィンドウ位置は保存されていません</translation>
    </message>
    <message>
        <source>Office&apos;s updates are managed by your administrator</source>
        <translatorcomment>Why the update did not start.</translatorcomment>
        <translation>Office の更新は管理者が管理しています</translation>
    </message>
    <message>
        <source>CommonProgramFiles is not set</source>
        <translatorcomment>Why the update did not start; CommonProgramFiles is an environment variable: keep it.</translatorcomment>
        <translation>CommonProgramFiles が設定されていません</translation>
    </message>
    <message>
        <source>Managed by your administrator.</source>
        <translatorcomment>A line of a step that a policy of the computer holds.</translatorcomment>
        <translation>管理者が管理しています。</translation>
    </message>
    <message>
        <source>the action failed</source>
        <translatorcomment>Why an action did not work when nothing more is known.</translatorcomment>
        <translation>操作に失敗しました</translation>
    </message>
</context>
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
        <translation>Kelvara Outlook（ZORVIK）</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::BusyOverlay</name>
    <message>
        <source>Working...</source>
        <translatorcomment>Busy overlay while no more precise text is given.</translatorcomment>
        <translation>処理中...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translatorcomment>Screen-reader name of the busy progress bar.</translatorcomment>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Unsaved changes in Outlook are lost.</source>
        <translatorcomment>Said with the button that ends Outlook at once; also shown under the two choices.</translatorcomment>
        <translation>Outlook の未保存の変更は失われます。</translation>
    </message>
    <message>
        <source>End Outlook now</source>
        <translatorcomment>Button while Outlook waits for an answer; ends Outlook at once. Short: one line, about 150 px.</translatorcomment>
        <translation>今すぐ Outlook を終了</translation>
    </message>
    <message>
        <source>Ends Outlook at once. %1</source>
        <translatorcomment>Screen-reader description of the &quot;End Outlook now&quot; button; %1 is &quot;Unsaved changes in Outlook are lost.&quot;</translatorcomment>
        <translation>Outlook をすぐに終了します。%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>Button beside &quot;End Outlook now&quot;: stops the restart. Fixed width of 110 px: keep it very short.</translatorcomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stops the restart and leaves Outlook as it is</source>
        <translatorcomment>Screen-reader description of the Cancel button.</translatorcomment>
        <translation>再起動を中止し、Outlook をそのままにします</translation>
    </message>
    <message>
        <source>Outlook is ended in %1 s if it does not close.</source>
        <translatorcomment>Countdown under the choices; %1 is the number of seconds left, &quot;s&quot; the unit.</translatorcomment>
        <translation>閉じない場合、%1 秒後に Outlook を終了します。</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translatorcomment>Hint under the two choices: %1 is the button &quot;End Outlook now&quot;, %2 &quot;Unsaved changes in Outlook are lost.&quot; Use your language&apos;s quotation marks.</translatorcomment>
        <translation>「%1」: %2</translation>
    </message>
    <message>
        <source>Asking Outlook to close…</source>
        <translatorcomment>Status line of the busy overlay while Outlook is asked to close. Keep the ellipsis character.</translatorcomment>
        <translation>Outlook に終了を要求しています…</translation>
    </message>
    <message>
        <source>Outlook is asking you something. Answer it in Outlook&apos;s window.</source>
        <translatorcomment>Status line while Outlook shows its own question (for instance whether to save changes).</translatorcomment>
        <translation>Outlook が確認を求めています。Outlook のウィンドウで応答してください。</translation>
    </message>
    <message>
        <source>Ending Outlook…</source>
        <translatorcomment>Status line while Outlook is ended by force.</translatorcomment>
        <translation>Outlook を終了しています…</translation>
    </message>
    <message>
        <source>Starting Outlook…</source>
        <translatorcomment>Status line while Outlook is started.</translatorcomment>
        <translation>Outlook を起動しています…</translation>
    </message>
    <message>
        <source>Starting Outlook in Safe Mode…</source>
        <translatorcomment>Status line while Outlook is started in Safe Mode (use Outlook&apos;s own name for Safe Mode).</translatorcomment>
        <translation>Outlook をセーフ モードで起動しています…</translation>
    </message>
    <message>
        <source>Checking that Outlook started…</source>
        <translatorcomment>Status line while the program checks that Outlook came up.</translatorcomment>
        <translation>Outlook の起動を確認しています…</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::HelpDialog</name>
    <message>
        <source>Safe Mode</source>
        <translatorcomment>Tab name. Use the name Microsoft Outlook uses for /safe in your language.</translatorcomment>
        <translation>セーフ モード</translation>
    </message>
    <message>
        <source>Support</source>
        <translatorcomment>Tab name.</translatorcomment>
        <translation>サポート</translation>
    </message>
    <message>
        <source>How to Use - %1</source>
        <translatorcomment>Window title; %1 is the product name.</translatorcomment>
        <translation>使い方 - %1</translation>
    </message>
    <message>
        <source>How to Use Kelvara Outlook</source>
        <translatorcomment>Hero title of the guide; one line at 20 px bold, beside the subtitle. Keep it short.</translatorcomment>
        <translation>Kelvara Outlook の使い方</translation>
    </message>
    <message>
        <source>Restarts and support, step by step.</source>
        <translatorcomment>Subtitle beside the hero title; short.</translatorcomment>
        <translation>再起動とサポートを順に説明します。</translation>
    </message>
    <message>
        <source>Guides</source>
        <translatorcomment>Screen-reader name of the tab view.</translatorcomment>
        <translation>ガイド</translation>
    </message>
    <message>
        <source>How to restart Outlook, start it in Safe Mode, and reach support</source>
        <translatorcomment>Screen-reader description of the tab view.</translatorcomment>
        <translation>Outlook の再起動、セーフ モードでの起動、サポートへの連絡方法</translation>
    </message>
    <message>
        <source>Guide tabs</source>
        <translatorcomment>Screen-reader name of the tab bar.</translatorcomment>
        <translation>ガイドのタブ</translation>
    </message>
    <message>
        <source>Choose a guide with the left and right arrow keys</source>
        <translatorcomment>Screen-reader hint for the tab bar.</translatorcomment>
        <translation>左右の矢印キーでガイドを選びます</translation>
    </message>
    <message>
        <source>When and how to restart Outlook</source>
        <translatorcomment>Tooltip of the first tab.</translatorcomment>
        <translation>Outlook を再起動するタイミングと方法</translation>
    </message>
    <message>
        <source>When and how to start Outlook in Safe Mode</source>
        <translatorcomment>Tooltip of the second tab.</translatorcomment>
        <translation>Outlook をセーフ モードで起動するタイミングと方法</translation>
    </message>
    <message>
        <source>How to reach support, and where the log is</source>
        <translatorcomment>Tooltip of the third tab.</translatorcomment>
        <translation>サポートへの連絡方法とログの場所</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translatorcomment>Button, 190 px wide; %1 is the website without https:// (www.zorvik.com). Keep it very short.</translatorcomment>
        <translation>%1 へ</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translatorcomment>Screen-reader description; %1 is the website address.</translatorcomment>
        <translation>%1 を Web ブラウザーで開きます</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>Button, 120 px wide.</translatorcomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Closes the How to Use window</source>
        <translatorcomment>Screen-reader description of the Close button.</translatorcomment>
        <translation>使い方ウィンドウを閉じます</translation>
    </message>
    <message>
        <source>%1 guide</source>
        <translatorcomment>Screen-reader name of a guide&apos;s scrolling card; %1 is the tab&apos;s name.</translatorcomment>
        <translation>%1 のガイド</translation>
    </message>
    <message>
        <source>Scroll with the arrow and page keys</source>
        <translatorcomment>Screen-reader hint.</translatorcomment>
        <translation>矢印キーと Page キーでスクロールします</translation>
    </message>
    <message>
        <source>When to use &apos;Restart Outlook&apos;</source>
        <translatorcomment>Heading. &apos;Restart Outlook&apos; is the main window&apos;s button: use the same translation.</translatorcomment>
        <translation>「Outlook を再起動」を使うとき</translation>
    </message>
    <message>
        <source>Use this when Outlook is frozen, hung, slow to respond, refusing to send/receive, or stuck on the splash screen.</source>
        <translation>Outlook が固まった、応答しない、反応が遅い、送受信できない、起動画面から進まない、といったときに使います。</translation>
    </message>
    <message>
        <source>Click &apos;Restart Outlook&apos;</source>
        <translatorcomment>Step title; same button name as in the main window.</translatorcomment>
        <translation>「Outlook を再起動」をクリック</translation>
    </message>
    <message>
        <source>The app force-closes any running Outlook process safely.</source>
        <translation>実行中の Outlook をすべて安全に強制終了します。</translation>
    </message>
    <message>
        <source>Wait a second</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>少し待ちます</translation>
    </message>
    <message>
        <source>A progress indicator appears while Outlook is being closed and reopened.</source>
        <translation>Outlook を閉じて開き直す間、進行状況が表示されます。</translation>
    </message>
    <message>
        <source>Outlook launches fresh</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Outlook が新しく起動します</translation>
    </message>
    <message>
        <source>Outlook starts again with your default profile - just like a normal launch.</source>
        <translation>既定のプロファイルで、通常どおり Outlook が起動します。</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>知っておくと便利なこと</translation>
    </message>
    <message>
        <source>- Unsent emails in the Outbox are preserved.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;.</translatorcomment>
        <translation>- 送信トレイの未送信メールはそのまま残ります。</translation>
    </message>
    <message>
        <source>- Your PST/OST data files are not touched.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;. PST/OST are file types, not translated.</translatorcomment>
        <translation>- PST/OST データ ファイルには触れません。</translation>
    </message>
    <message>
        <source>- If Outlook is already closed, this will simply open it.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;.</translatorcomment>
        <translation>- Outlook が閉じている場合は、そのまま起動します。</translation>
    </message>
    <message>
        <source>When to use &apos;Start Safe Mode&apos;</source>
        <translatorcomment>Heading; &apos;Start Safe Mode&apos; is the main window&apos;s button: same translation.</translatorcomment>
        <translation>「セーフ モードで起動」を使うとき</translation>
    </message>
    <message>
        <source>Safe Mode launches Outlook with all add-ins disabled. Use it when Outlook crashes immediately on launch, behaves strangely, or you suspect a broken add-in.</source>
        <translation>セーフ モードでは、すべてのアドインを無効にして Outlook を起動します。起動直後に落ちる、動作がおかしい、アドインの不具合が疑われる、といったときに使います。</translation>
    </message>
    <message>
        <source>Click &apos;Start Safe Mode&apos;</source>
        <translatorcomment>Step title; same button name as in the main window.</translatorcomment>
        <translation>「セーフ モードで起動」をクリック</translation>
    </message>
    <message>
        <source>Any running Outlook is closed first, then relaunched with the /safe switch.</source>
        <translatorcomment>/safe is Outlook&apos;s command-line switch: keep it.</translatorcomment>
        <translation>実行中の Outlook をいったん閉じ、/safe オプション付きで起動し直します。</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>原因を調べる</translation>
    </message>
    <message>
        <source>If Outlook works fine in Safe Mode, an add-in is the culprit. Disable add-ins one by one to find the offender (File &gt; Options &gt; Add-ins).</source>
        <translatorcomment>The menu path is Outlook&apos;s own: use Outlook&apos;s names in your language.</translatorcomment>
        <translation>セーフ モードで正常に動くなら、原因はアドインです。アドインを 1 つずつ無効にして原因を探します（[ファイル] &gt; [オプション] &gt; [アドイン]）。</translation>
    </message>
    <message>
        <source>Return to normal</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>通常に戻す</translation>
    </message>
    <message>
        <source>Close Outlook and use &apos;Restart Outlook&apos; to resume normal mode.</source>
        <translatorcomment>Same button name as in the main window.</translatorcomment>
        <translation>Outlook を閉じ、「Outlook を再起動」で通常モードに戻します。</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>お困りですか?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>Screen-reader name of a contact row: %1 the row&apos;s key (Email), %2 its value. Keep both.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translatorcomment>Screen-reader description of a link; %1 is the address.</translatorcomment>
        <translation>%1 を開きます</translation>
    </message>
    <message>
        <source>Email</source>
        <translatorcomment>Contact row key, 110 px wide at small bold.</translatorcomment>
        <translation>メール</translation>
    </message>
    <message>
        <source>Website</source>
        <translatorcomment>Contact row key, 110 px wide.</translatorcomment>
        <translation>Web サイト</translation>
    </message>
    <message>
        <source>Hours</source>
        <translatorcomment>Contact row key, 110 px wide: the support&apos;s opening hours.</translatorcomment>
        <translation>受付時間</translation>
    </message>
    <message>
        <source>Mon - Sat, 10:00 - 18:00 IST</source>
        <translatorcomment>Support hours; IST is India Standard Time: keep it and the times.</translatorcomment>
        <translation>月～土 10:00 - 18:00 (IST)</translation>
    </message>
    <message>
        <source>Frequently asked</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>Q. Where are my logs?</source>
        <translatorcomment>Keep a short question prefix like &apos;Q.&apos;.</translatorcomment>
        <translation>Q. ログはどこにありますか?</translation>
    </message>
    <message>
        <source>A. %LOCALAPPDATA%\ZORVIK\KelvaraOutlook\app.log</source>
        <translatorcomment>Keep the path exactly; translate only the answer prefix &apos;A.&apos;.</translatorcomment>
        <translation>A. %LOCALAPPDATA%\ZORVIK\KelvaraOutlook\app.log</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <translatorcomment>Screen-reader name of a numbered step of a guide: %1 its number, %2 its title.</translatorcomment>
        <translation>ステップ %1: %2</translation>
    </message>
    <message>
        <source>- If Outlook asks whether to save your changes, answer it in Outlook&apos;s window. Cancel keeps Outlook open; &apos;End Outlook now&apos; closes it without saving.</source>
        <translatorcomment>A point under &quot;Good to know&quot;. Cancel and &apos;End Outlook now&apos; are the overlay&apos;s two buttons: use their translations.</translatorcomment>
        <translation>- Outlook から変更を保存するか確認された場合は、Outlook のウィンドウで応答してください。[キャンセル] では Outlook は開いたまま、[今すぐ Outlook を終了] では保存せずに閉じます。</translation>
    </message>
    <message>
        <source>Restart did not help? Open the next steps</source>
        <translatorcomment>A link at the end of the Kelvara Outlook guide; it opens the Next steps window. One line.</translatorcomment>
        <translation>再起動で直らない場合: 次の手順を開く</translation>
    </message>
    <message>
        <source>The new Outlook starts in Safe Mode with --safe, which leaves out PST files, S/MIME, offline use and web add-ins. Its add-ins are managed in its own settings.</source>
        <translatorcomment>A paragraph of the Safe Mode guide; keep --safe, PST and S/MIME.</translatorcomment>
        <translation>新しい Outlook は --safe でセーフ モードで起動し、PST ファイル、S/MIME、オフライン使用、Web アドインは使われません。アドインは新しい Outlook の設定で管理します。</translation>
    </message>
    <message>
        <source>Safe Mode did not help? Open the next steps</source>
        <translatorcomment>A link at the end of the Safe Mode guide; it opens the Next steps window. One line.</translatorcomment>
        <translation>セーフ モードで直らない場合: 次の手順を開く</translation>
    </message>
    <message>
        <source>Closes this guide and opens the Next steps window</source>
        <translatorcomment>Screen-reader description of the two links to the next steps.</translatorcomment>
        <translation>このガイドを閉じて [次の手順] ウィンドウを開きます</translation>
    </message>
    <message>
        <source>tab %1 of %2</source>
        <translatorcomment>Screen-reader description of a guide tab: %1 its position, %2 the number of tabs. Lower case, as screen readers say it after the name.</translatorcomment>
        <translation>タブ %1/%2</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::MainWindow</name>
    <message>
        <source>%1 logo</source>
        <translatorcomment>Screen-reader name of the header logo; %1 is the product name.</translatorcomment>
        <translation>%1 のロゴ</translation>
    </message>
    <message>
        <source>Help</source>
        <translatorcomment>Header button, only 88 px wide: one short word.</translatorcomment>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Opens the How-to-Use guide</source>
        <translatorcomment>Screen-reader description of the Help buttons.</translatorcomment>
        <translation>使い方ガイドを開きます</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translatorcomment>Screen-reader name of the version pill; %1 is the version number.</translatorcomment>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translatorcomment>Screen-reader description; %1 is the website address.</translatorcomment>
        <translation>%1 を Web ブラウザーで開きます</translation>
    </message>
    <message>
        <source>What VirusTotal reports about this program; opens its report page</source>
        <translatorcomment>Screen-reader description of the trust badge; VirusTotal is a name.</translatorcomment>
        <translation>VirusTotal によるこのプログラムの評価。レポートを開きます</translation>
    </message>
    <message>
        <source>Made by %1  |  Fix it fast, get back to work.</source>
        <translatorcomment>Footer notice, one line in little space; %1 is the publisher. Keep it short.</translatorcomment>
        <translation>%1 製  |  すぐ直して仕事に戻ろう。</translation>
    </message>
    <message>
        <source> Bringing stuck Outlook back to life - in a single click.</source>
        <translatorcomment>Tagline under the wordmark, one line; keep the leading space.</translatorcomment>
        <translation> 固まった Outlook を、ワンクリックで復活。</translation>
    </message>
    <message>
        <source>WHAT YOU GET</source>
        <translatorcomment>Caption in capitals where the script has them.</translatorcomment>
        <translation>主な機能</translation>
    </message>
    <message>
        <source>One-Click Recovery</source>
        <translatorcomment>Feature tile title.</translatorcomment>
        <translation>ワンクリック復旧</translation>
    </message>
    <message>
        <source>Force-close a frozen Outlook and start it fresh - no Task Manager needed.</source>
        <translatorcomment>Feature tile text.</translatorcomment>
        <translation>固まった Outlook を強制終了して起動し直します。タスク マネージャーは不要です。</translation>
    </message>
    <message>
        <source>Add-in Troubleshooting</source>
        <translatorcomment>Feature tile title.</translatorcomment>
        <translation>アドインのトラブル対応</translation>
    </message>
    <message>
        <source>Open Outlook in Safe Mode to diagnose misbehaving add-ins and profiles.</source>
        <translatorcomment>Feature tile text.</translatorcomment>
        <translation>セーフ モードで Outlook を開き、問題のあるアドインやプロファイルを調べます。</translation>
    </message>
    <message>
        <source>Closes Outlook completely and starts it again with your normal profile.</source>
        <translatorcomment>Card text, wraps at 320 px over at most two or three lines.</translatorcomment>
        <translation>Outlook を完全に閉じ、通常のプロファイルで起動し直します。</translation>
    </message>
    <message>
        <source>Restart Outlook</source>
        <translatorcomment>The main button; the guide refers to it by this name.</translatorcomment>
        <translation>Outlook を再起動</translation>
    </message>
    <message>
        <source>Start in Safe Mode</source>
        <translatorcomment>Card title.</translatorcomment>
        <translation>セーフ モードで起動</translation>
    </message>
    <message>
        <source>Launches Outlook with add-ins disabled - perfect for diagnostics.</source>
        <translatorcomment>Card text, wraps at 320 px.</translatorcomment>
        <translation>アドインを無効にして Outlook を起動します。原因調査に最適です。</translation>
    </message>
    <message>
        <source>Start Safe Mode</source>
        <translatorcomment>The second button; the guide refers to it by this name.</translatorcomment>
        <translation>セーフ モードで起動</translation>
    </message>
    <message>
        <source>New here? Take a minute to see how Kelvara Outlook works.</source>
        <translatorcomment>One line beside a button: keep it short.</translatorcomment>
        <translation>初めてですか? Kelvara Outlook の使い方を 1 分で確認しましょう。</translation>
    </message>
    <message>
        <source>The How-to-Use guide walks you through every step, one at a time.</source>
        <translatorcomment>One line beside a button: keep it short.</translatorcomment>
        <translation>使い方ガイドで、各手順を 1 つずつ説明します。</translation>
    </message>
    <message>
        <source>Open How-to-Use</source>
        <translatorcomment>Button, 170 px wide: keep it short.</translatorcomment>
        <translation>使い方を開く</translation>
    </message>
    <message>
        <source>Starting Outlook in Safe Mode...</source>
        <translatorcomment>Busy overlay over a 240 px progress bar: no wider than the bar.</translatorcomment>
        <translation>Outlook をセーフ モードで起動しています...</translation>
    </message>
    <message>
        <source>Restoring Outlook...</source>
        <translatorcomment>Busy overlay over a 240 px progress bar: no wider than the bar.</translatorcomment>
        <translation>Outlook を復旧しています...</translation>
    </message>
    <message>
        <source>Outlook has been restarted in %1.</source>
        <translatorcomment>Outcome box; %1 is &apos;Safe Mode&apos; or &apos;normal mode&apos; (next two texts).</translatorcomment>
        <translation>Outlook を%1で再起動しました。</translation>
    </message>
    <message>
        <source>Safe Mode</source>
        <translatorcomment>Fills %1 of &apos;Outlook has been restarted in %1.&apos;</translatorcomment>
        <translation>セーフ モード</translation>
    </message>
    <message>
        <source>normal mode</source>
        <translatorcomment>Fills %1 of &apos;Outlook has been restarted in %1.&apos;</translatorcomment>
        <translation>通常モード</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Make sure Microsoft Outlook is installed.</source>
        <translatorcomment>Failure box.</translatorcomment>
        <translation>Outlook を再起動できませんでした。Microsoft Outlook がインストールされているか確認してください。</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Outlook could not be closed: close it yourself, or restart Windows, and try again.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Outlook を再起動できませんでした。Outlook を閉じられませんでした。ご自身で閉じるか Windows を再起動してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Outlook runs as administrator: close it yourself, or start Kelvara Outlook as administrator.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Outlook を再起動できませんでした。Outlook は管理者として実行されています。ご自身で閉じるか、Kelvara Outlook を管理者として起動してください。</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Outlook was started but did not come up: wait a moment, then start it yourself if it does not appear.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Outlook を再起動できませんでした。Outlook は起動されましたが表示されませんでした。しばらく待ち、表示されない場合はご自身で起動してください。</translation>
    </message>
    <message>
        <source>Could not restart Outlook. The new Outlook for Windows could not be started: start it yourself from the Start menu.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Outlook を再起動できませんでした。新しい Outlook for Windows を起動できませんでした。スタート メニューからご自身で起動してください。</translation>
    </message>
    <message>
        <source>Could not restart Outlook. It could not be checked whether Outlook started: look whether its window opened.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Outlook を再起動できませんでした。Outlook が起動したか確認できませんでした。ウィンドウが開いたか確かめてください。</translation>
    </message>
    <message>
        <source>Details are in the log file:</source>
        <translatorcomment>Under a failure box&apos;s text; the log file&apos;s path follows on the next line.</translatorcomment>
        <translation>詳細はログ ファイルにあります:</translation>
    </message>
    <message>
        <source>Still not working?</source>
        <translatorcomment>Under the box after a second restart within minutes, beside the &quot;Next steps&quot; button.</translatorcomment>
        <translation>まだ直りませんか?</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translatorcomment>Button of the outcome box that opens the Next steps window; short.</translatorcomment>
        <translation>次の手順</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::NextStepsDialog</name>
    <message>
        <source>Save a report for your help desk</source>
        <translatorcomment>Button (fixed at 280 px) and the title of the folder dialog; keep it short.</translatorcomment>
        <translation>ヘルプデスク用のレポートを保存</translation>
    </message>
    <message>
        <source>Next steps - %1</source>
        <translatorcomment>Window title; %1 is the product name.</translatorcomment>
        <translation>次の手順 - %1</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translatorcomment>Hero title, 20 px bold, beside the subtitle.</translatorcomment>
        <translation>次の手順</translation>
    </message>
    <message>
        <source>When a restart does not help: what to try next.</source>
        <translatorcomment>Subtitle beside the hero title; short.</translatorcomment>
        <translation>再起動で直らないときに試すこと。</translation>
    </message>
    <message>
        <source>Steps</source>
        <translatorcomment>Screen-reader name of the scrolling list of steps.</translatorcomment>
        <translation>手順</translation>
    </message>
    <message>
        <source>Scroll with the arrow and page keys</source>
        <translatorcomment>Screen-reader description of the list of steps.</translatorcomment>
        <translation>矢印キーと Page キーでスクロールします</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>Screen-reader name of the status line under the steps.</translatorcomment>
        <translation>状態</translation>
    </message>
    <message>
        <source>Saves one ZIP file with the log and a summary of this computer&apos;s Outlook, for your help desk. Nothing leaves the computer.</source>
        <translatorcomment>Screen-reader description of the report button.</translatorcomment>
        <translation>ログとこのコンピューターの Outlook の概要を含む ZIP ファイルを 1 つ、ヘルプデスク用に保存します。コンピューターの外には何も送信されません。</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>Button (fixed at 120 px).</translatorcomment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Closes the Next steps window</source>
        <translatorcomment>Screen-reader description of the Close button.</translatorcomment>
        <translation>[次の手順] ウィンドウを閉じます</translation>
    </message>
    <message>
        <source>Neither classic Outlook nor the new Outlook is installed for you on this computer.</source>
        <translatorcomment>Shown instead of the steps.</translatorcomment>
        <translation>このコンピューターには、あなた用のクラシック Outlook も新しい Outlook もインストールされていません。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>Screen-reader description of an action button: %1 the step&apos;s title, %2 what the action does.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Go on?</source>
        <translatorcomment>Ends the question asked before an action.</translatorcomment>
        <translation>続行しますか?</translation>
    </message>
    <message>
        <source>Working: %1...</source>
        <translatorcomment>Status line while an action runs; %1 the action&apos;s button text.</translatorcomment>
        <translation>実行中: %1...</translation>
    </message>
    <message>
        <source>%1: done.</source>
        <translatorcomment>Status line after an action; %1 the action&apos;s button text.</translatorcomment>
        <translation>%1: 完了しました。</translation>
    </message>
    <message>
        <source>%1: did not work (%2).</source>
        <translatorcomment>Status line after an action that failed; %1 the action&apos;s button text, %2 the reason.</translatorcomment>
        <translation>%1: うまくいきませんでした (%2)。</translation>
    </message>
    <message>
        <source>Report saved: %1</source>
        <translatorcomment>Status line; %1 the report file&apos;s path.</translatorcomment>
        <translation>レポートを保存しました: %1</translation>
    </message>
    <message>
        <source>The report is saved as %1. Send it to your help desk.</source>
        <translatorcomment>Message box after the report was saved; %1 its path.</translatorcomment>
        <translation>レポートを %1 として保存しました。ヘルプデスクに送ってください。</translation>
    </message>
    <message>
        <source>The report could not be saved.</source>
        <translatorcomment>Status line.</translatorcomment>
        <translation>レポートを保存できませんでした。</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translatorcomment>Message box; %1 the reason the system gives.</translatorcomment>
        <translation>レポートを保存できませんでした: %1</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::Startup</name>
    <message>
        <source>The application could not start.</source>
        <translatorcomment>Start-up failure box, first line.</translatorcomment>
        <translation>アプリケーションを起動できませんでした。</translation>
    </message>
    <message>
        <source>Please contact ZORVIK support.</source>
        <translatorcomment>Start-up failure box, last line; ZORVIK is the vendor.</translatorcomment>
        <translation>ZORVIK サポートにお問い合わせください。</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::TrustBadge</name>
    <message>
        <source>Trust: status unavailable</source>
        <translatorcomment>Footer badge, little space.</translatorcomment>
        <translation>信頼性: 取得不可</translation>
    </message>
    <message>
        <source>Trust: %1</source>
        <translatorcomment>Footer badge; %1 is the scan service&apos;s own label (English).</translatorcomment>
        <translation>信頼性: %1</translation>
    </message>
    <message>
        <source>Trust: %1/%2 - review</source>
        <translatorcomment>Footer badge; %1 clean of %2 scanners.</translatorcomment>
        <translation>信頼性: %1/%2 - 要確認</translation>
    </message>
    <message>
        <source>Trust: new build, not yet scanned</source>
        <translatorcomment>Footer badge.</translatorcomment>
        <translation>信頼性: 新しいビルド、未スキャン</translation>
    </message>
    <message>
        <source>Trust score: checking...</source>
        <translatorcomment>Footer badge while the lookup runs.</translatorcomment>
        <translation>信頼性: 確認中...</translation>
    </message>
</context>
</TS>
