<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>NextSteps</name>
    <message>
        <source>%1 (%2): %3 ms</source>
        <translatorcomment>A line of the slow add-ins step: %1 the add-in&apos;s name, %2 its ProgID, %3 its load time in milliseconds.</translatorcomment>
        <translation>%1 (%2): %3 ms</translation>
    </message>
    <message>
        <source>%1: %2 ms</source>
        <translatorcomment>A line of the slow add-ins step: %1 the add-in&apos;s name, %2 its load time in milliseconds.</translatorcomment>
        <translation>%1: %2 ms</translation>
    </message>
    <message>
        <source>Disabled by Outlook: %1 - %2</source>
        <translatorcomment>%1 an add-in&apos;s name, %2 the reason Outlook gives (in Outlook&apos;s own words).</translatorcomment>
        <translation>Von Outlook deaktiviert: %1 - %2</translation>
    </message>
    <message>
        <source>Disabled by Outlook: %1</source>
        <translatorcomment>%1 an add-in&apos;s name.</translatorcomment>
        <translation>Von Outlook deaktiviert: %1</translation>
    </message>
    <message>
        <source>Registered: %1 (%2), LoadBehavior %3</source>
        <translatorcomment>%1 an add-in&apos;s name, %2 HKCU or HKLM, %3 its LoadBehavior number or &quot;not set&quot;. LoadBehavior is the registry value&apos;s name: keep it.</translatorcomment>
        <translation>Registriert: %1 (%2), LoadBehavior %3</translation>
    </message>
    <message>
        <source>Registered: %1 (%2, 32-bit), LoadBehavior %3</source>
        <translatorcomment>As the line before, for a 32-bit add-in.</translatorcomment>
        <translation>Registriert: %1 (%2, 32 Bit), LoadBehavior %3</translation>
    </message>
    <message>
        <source>%1: Managed by your administrator.</source>
        <translatorcomment>%1 an add-in&apos;s name; a policy of the computer holds it.</translatorcomment>
        <translation>%1: Wird von Ihrem Administrator verwaltet.</translation>
    </message>
    <message>
        <source>Turn off %1</source>
        <translatorcomment>Button; %1 an add-in&apos;s name.</translatorcomment>
        <translation>%1 ausschalten</translation>
    </message>
    <message>
        <source>Outlook will no longer load the add-in %1 when it starts: its LoadBehavior under HKEY_CURRENT_USER\%2 changes from 3 to 2. The old value is kept so you can undo this.</source>
        <translatorcomment>Asked before an add-in is turned off. %1 its name, %2 its registry key; keep LoadBehavior and HKEY_CURRENT_USER as they are.</translatorcomment>
        <translation>Outlook lädt das Add-in %1 beim Start nicht mehr: Sein LoadBehavior unter HKEY_CURRENT_USER\%2 wechselt von 3 auf 2. Der alte Wert wird aufbewahrt, damit Sie dies rückgängig machen können.</translation>
    </message>
    <message>
        <source>Undo: turn %1 on again</source>
        <translatorcomment>Button; %1 an add-in&apos;s name.</translatorcomment>
        <translation>Rückgängig: %1 wieder einschalten</translation>
    </message>
    <message>
        <source>Outlook will load the add-in %1 again when it starts (LoadBehavior back to 3).</source>
        <translatorcomment>Asked before an add-in is turned on again; %1 its name.</translatorcomment>
        <translation>Outlook lädt das Add-in %1 beim Start wieder (LoadBehavior zurück auf 3).</translation>
    </message>
    <message>
        <source>Restart Outlook with %1</source>
        <translatorcomment>Button; %1 a command-line switch such as /resetnavpane (keep it as it is).</translatorcomment>
        <translation>Outlook mit %1 neu starten</translation>
    </message>
    <message>
        <source>The window position Outlook keeps (HKEY_CURRENT_USER\%1, value Frame) is saved and then deleted; Outlook opens on your main screen the next time it starts. You can undo this.</source>
        <translatorcomment>Asked before the window position is deleted; %1 a registry key. Keep Frame and HKEY_CURRENT_USER.</translatorcomment>
        <translation>Die Fensterposition, die Outlook speichert (HKEY_CURRENT_USER\%1, Wert Frame), wird gesichert und dann gelöscht; Outlook öffnet beim nächsten Start auf Ihrem Hauptbildschirm. Sie können dies rückgängig machen.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translatorcomment>Office&apos;s version; %1 a version number or &quot;unknown&quot;.</translatorcomment>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <translatorcomment>Office&apos;s update channel; %1 the channel&apos;s name as Microsoft gives it (English), or &quot;unknown&quot;.</translatorcomment>
        <translation>Kanal: %1</translation>
    </message>
    <message>
        <source>Its logs are in %1.</source>
        <translatorcomment>The new Outlook&apos;s log folder; %1 a folder path.</translatorcomment>
        <translation>Seine Protokolle liegen in %1.</translation>
    </message>
    <message>
        <source>the add-in %1 is managed by your administrator</source>
        <translatorcomment>Why an action did not work, in brackets after &quot;did not work&quot;; lower case start. %1 an add-in&apos;s ProgID.</translatorcomment>
        <translation>das Add-in %1 wird von Ihrem Administrator verwaltet</translation>
    </message>
    <message>
        <source>the add-in %1 no longer loads at start-up</source>
        <translatorcomment>Why an action did not work; %1 an add-in&apos;s ProgID.</translatorcomment>
        <translation>das Add-in %1 wird beim Start nicht mehr geladen</translation>
    </message>
    <message>
        <source>no old value of the add-in %1 is kept</source>
        <translatorcomment>Why Undo did not work; %1 an add-in&apos;s ProgID.</translatorcomment>
        <translation>für das Add-in %1 ist kein alter Wert gespeichert</translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translatorcomment>Why the update did not start; %1 a program&apos;s path.</translatorcomment>
        <translation>%1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>the switch %1 is not offered</source>
        <translatorcomment>Why a restart with a switch did not run; %1 a switch such as /resetnavpane.</translatorcomment>
        <translation>der Schalter %1 wird nicht angeboten</translation>
    </message>
    <message>
        <source>Outlook could not be started with %1</source>
        <translatorcomment>Why a restart with a switch did not work; %1 the switch.</translatorcomment>
        <translation>Outlook konnte nicht mit %1 gestartet werden</translation>
    </message>
    <message>
        <source>not set</source>
        <translatorcomment>Filled into &quot;LoadBehavior %3&quot; when the value is missing.</translatorcomment>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>unknown</source>
        <translatorcomment>Filled into &quot;Version: %1&quot; or &quot;Channel: %1&quot;.</translatorcomment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>the old value could not be kept for Undo</source>
        <translatorcomment>Why an action did not work.</translatorcomment>
        <translation>der alte Wert konnte für Rückgängig nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Slow add-ins</source>
        <translatorcomment>Step title (bold, one line).</translatorcomment>
        <translation>Langsame Add-ins</translation>
    </message>
    <message>
        <source>Shows which add-ins slow Outlook down or were turned off by Outlook; it only reads and changes nothing.</source>
        <translatorcomment>Step summary, one sentence.</translatorcomment>
        <translation>Zeigt, welche Add-ins Outlook verlangsamen oder von Outlook abgeschaltet wurden; liest nur und ändert nichts.</translation>
    </message>
    <message>
        <source>Outlook has recorded no add-in load times.</source>
        <translatorcomment>A line of the slow add-ins step.</translatorcomment>
        <translation>Outlook hat keine Ladezeiten von Add-ins aufgezeichnet.</translation>
    </message>
    <message>
        <source>Turn an add-in off</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Ein Add-in ausschalten</translation>
    </message>
    <message>
        <source>Stops one of your add-ins from loading when Outlook starts; Outlook starts faster but the add-in&apos;s features are gone until you undo it.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Verhindert, dass eines Ihrer Add-ins beim Start von Outlook geladen wird; Outlook startet schneller, aber die Funktionen des Add-ins fehlen, bis Sie es rückgängig machen.</translation>
    </message>
    <message>
        <source>None of your own add-ins loads when Outlook starts.</source>
        <translatorcomment>A line of the turn-off step.</translatorcomment>
        <translation>Keines Ihrer eigenen Add-ins wird beim Start von Outlook geladen.</translation>
    </message>
    <message>
        <source>Bring Outlook&apos;s window back on screen</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Outlook-Fenster zurück auf den Bildschirm holen</translation>
    </message>
    <message>
        <source>Makes Outlook forget where its window was, so that it opens on your main screen; it costs only the window&apos;s size and place.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Lässt Outlook vergessen, wo sein Fenster war, damit es auf Ihrem Hauptbildschirm öffnet; nur Größe und Platz des Fensters gehen verloren.</translation>
    </message>
    <message>
        <source>Bring the window back</source>
        <translatorcomment>Button.</translatorcomment>
        <translation>Fenster zurückholen</translation>
    </message>
    <message>
        <source>Outlook keeps no window position of its own at the moment.</source>
        <translatorcomment>A line of the window step.</translatorcomment>
        <translation>Outlook speichert derzeit keine eigene Fensterposition.</translation>
    </message>
    <message>
        <source>Undo: restore the window position</source>
        <translatorcomment>Button.</translatorcomment>
        <translation>Rückgängig: Fensterposition wiederherstellen</translation>
    </message>
    <message>
        <source>The window position saved before is written back.</source>
        <translatorcomment>Asked before Undo of the window step.</translatorcomment>
        <translation>Die zuvor gesicherte Fensterposition wird zurückgeschrieben.</translation>
    </message>
    <message>
        <source>Office updates</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Office-Updates</translation>
    </message>
    <message>
        <source>Installs Office&apos;s latest fixes through Office&apos;s own update dialog; Office closes its apps only after asking you.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Installiert die neuesten Korrekturen über Offices eigenen Update-Dialog; Office schließt seine Apps erst nach Rückfrage.</translation>
    </message>
    <message>
        <source>Update now</source>
        <translatorcomment>Button.</translatorcomment>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Office&apos;s update dialog opens and looks for updates. It asks before it closes any Office app.</source>
        <translatorcomment>Asked before Office&apos;s update starts.</translatorcomment>
        <translation>Der Update-Dialog von Office öffnet sich und sucht nach Updates. Er fragt, bevor er eine Office-App schließt.</translation>
    </message>
    <message>
        <source>Reset the navigation pane</source>
        <translatorcomment>Step title. Use Outlook&apos;s own name of the navigation pane in your language.</translatorcomment>
        <translation>Navigationsbereich zurücksetzen</translation>
    </message>
    <message>
        <source>Fixes a navigation pane that is blank or will not open; your Navigation Pane customisations are removed.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Behebt einen leeren oder nicht öffnenden Navigationsbereich; Ihre Anpassungen des Navigationsbereichs werden entfernt.</translation>
    </message>
    <message>
        <source>Outlook is closed the careful way and started again with /resetnavpane. Your Navigation Pane customisations are removed.</source>
        <translatorcomment>Asked before the restart with /resetnavpane (keep the switch).</translatorcomment>
        <translation>Outlook wird behutsam geschlossen und mit /resetnavpane neu gestartet. Ihre Anpassungen des Navigationsbereichs werden entfernt.</translation>
    </message>
    <message>
        <source>Clear reminders that will not go away</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Hartnäckige Erinnerungen löschen</translation>
    </message>
    <message>
        <source>Rebuilds Outlook&apos;s reminders from your calendar and tasks; reminders you dismissed may show once more.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Baut die Erinnerungen von Outlook aus Kalender und Aufgaben neu auf; geschlossene Erinnerungen können noch einmal erscheinen.</translation>
    </message>
    <message>
        <source>Outlook is closed the careful way and started again with /cleanreminders. Its reminders are built again from your calendar and tasks.</source>
        <translatorcomment>Asked before the restart with /cleanreminders (keep the switch).</translatorcomment>
        <translation>Outlook wird behutsam geschlossen und mit /cleanreminders neu gestartet. Seine Erinnerungen werden aus Kalender und Aufgaben neu aufgebaut.</translation>
    </message>
    <message>
        <source>Repair Office</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Office reparieren</translation>
    </message>
    <message>
        <source>Quick Repair fixes Office&apos;s program files without touching your mail; it needs an administrator.</source>
        <translatorcomment>Step summary. Use Microsoft&apos;s name of Quick Repair in your language.</translatorcomment>
        <translation>Die Schnellreparatur repariert die Programmdateien von Office, ohne Ihre E-Mails anzutasten; sie braucht einen Administrator.</translation>
    </message>
    <message>
        <source>In Settings, find Microsoft 365 in the list of apps, choose Modify, then Quick Repair.</source>
        <translatorcomment>An instruction. Use the names Windows shows in your language.</translatorcomment>
        <translation>Suchen Sie in den Einstellungen Microsoft 365 in der App-Liste, wählen Sie Ändern und dann Schnellreparatur.</translation>
    </message>
    <message>
        <source>Open Settings&apos; apps page</source>
        <translatorcomment>Button; opens the Apps page of Windows Settings.</translatorcomment>
        <translation>Apps in Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Repair the new Outlook</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Das neue Outlook reparieren</translation>
    </message>
    <message>
        <source>Repair keeps your data. Reset also exists there, but it deletes the new Outlook&apos;s data and sign-in, so this program never runs it.</source>
        <translatorcomment>Step summary. Repair and Reset are the names of the two buttons in Windows Settings.</translatorcomment>
        <translation>Reparieren behält Ihre Daten. Dort gibt es auch Zurücksetzen, doch das löscht Daten und Anmeldung des neuen Outlook, daher führt dieses Programm es nie aus.</translation>
    </message>
    <message>
        <source>In Settings, choose Repair under Reset.</source>
        <translatorcomment>An instruction; Repair and Reset as Windows Settings names them.</translatorcomment>
        <translation>Wählen Sie in den Einstellungen unter Zurücksetzen die Option Reparieren.</translation>
    </message>
    <message>
        <source>Open the new Outlook&apos;s settings</source>
        <translatorcomment>Button; opens the new Outlook&apos;s page in Windows Settings.</translatorcomment>
        <translation>Einstellungen des neuen Outlook öffnen</translation>
    </message>
    <message>
        <source>The new Outlook&apos;s own diagnostics</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Die Diagnose des neuen Outlook</translation>
    </message>
    <message>
        <source>The new Outlook collects its own diagnostics for Microsoft&apos;s support; it changes nothing.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Das neue Outlook sammelt eigene Diagnosedaten für den Microsoft-Support; es ändert nichts.</translation>
    </message>
    <message>
        <source>In the new Outlook: Help, then Collect diagnostics.</source>
        <translatorcomment>An instruction; the menu names as the new Outlook shows them.</translatorcomment>
        <translation>Im neuen Outlook: Hilfe, dann Diagnose sammeln.</translation>
    </message>
    <message>
        <source>Outlook keeps no window position</source>
        <translatorcomment>Why an action did not work (after &quot;did not work&quot;).</translatorcomment>
        <translation>Outlook speichert keine Fensterposition</translation>
    </message>
    <message>
        <source>no window position is kept</source>
        <translatorcomment>Why Undo did not work.</translatorcomment>
        <translation>es ist keine Fensterposition gespeichert</translation>
    </message>
    <message>
        <source>Office&apos;s updates are managed by your administrator</source>
        <translatorcomment>Why the update did not start.</translatorcomment>
        <translation>Die Office-Updates werden von Ihrem Administrator verwaltet</translation>
    </message>
    <message>
        <source>CommonProgramFiles is not set</source>
        <translatorcomment>Why the update did not start; CommonProgramFiles is an environment variable: keep it.</translatorcomment>
        <translation>CommonProgramFiles ist nicht gesetzt</translation>
    </message>
    <message>
        <source>Managed by your administrator.</source>
        <translatorcomment>A line of a step that a policy of the computer holds.</translatorcomment>
        <translation>Wird von Ihrem Administrator verwaltet.</translation>
    </message>
    <message>
        <source>the action failed</source>
        <translatorcomment>Why an action did not work when nothing more is known.</translatorcomment>
        <translation>die Aktion ist fehlgeschlagen</translation>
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
        <translation>Kelvara Outlook von ZORVIK</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::BusyOverlay</name>
    <message>
        <source>Working...</source>
        <translatorcomment>Busy overlay while no more precise text is given.</translatorcomment>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translatorcomment>Screen-reader name of the busy progress bar.</translatorcomment>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Unsaved changes in Outlook are lost.</source>
        <translatorcomment>Said with the button that ends Outlook at once; also shown under the two choices.</translatorcomment>
        <translation>Nicht gespeicherte Änderungen in Outlook gehen verloren.</translation>
    </message>
    <message>
        <source>End Outlook now</source>
        <translatorcomment>Button while Outlook waits for an answer; ends Outlook at once. Short: one line, about 150 px.</translatorcomment>
        <translation>Outlook jetzt beenden</translation>
    </message>
    <message>
        <source>Ends Outlook at once. %1</source>
        <translatorcomment>Screen-reader description of the &quot;End Outlook now&quot; button; %1 is &quot;Unsaved changes in Outlook are lost.&quot;</translatorcomment>
        <translation>Beendet Outlook sofort. %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>Button beside &quot;End Outlook now&quot;: stops the restart. Fixed width of 110 px: keep it very short.</translatorcomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stops the restart and leaves Outlook as it is</source>
        <translatorcomment>Screen-reader description of the Cancel button.</translatorcomment>
        <translation>Bricht den Neustart ab und lässt Outlook, wie es ist</translation>
    </message>
    <message>
        <source>Outlook is ended in %1 s if it does not close.</source>
        <translatorcomment>Countdown under the choices; %1 is the number of seconds left, &quot;s&quot; the unit.</translatorcomment>
        <translation>Outlook wird in %1 s beendet, wenn es sich nicht schließt.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translatorcomment>Hint under the two choices: %1 is the button &quot;End Outlook now&quot;, %2 &quot;Unsaved changes in Outlook are lost.&quot; Use your language&apos;s quotation marks.</translatorcomment>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>Asking Outlook to close…</source>
        <translatorcomment>Status line of the busy overlay while Outlook is asked to close. Keep the ellipsis character.</translatorcomment>
        <translation>Outlook wird gebeten, sich zu schließen…</translation>
    </message>
    <message>
        <source>Outlook is asking you something. Answer it in Outlook&apos;s window.</source>
        <translatorcomment>Status line while Outlook shows its own question (for instance whether to save changes).</translatorcomment>
        <translation>Outlook stellt Ihnen eine Frage. Antworten Sie im Outlook-Fenster.</translation>
    </message>
    <message>
        <source>Ending Outlook…</source>
        <translatorcomment>Status line while Outlook is ended by force.</translatorcomment>
        <translation>Outlook wird beendet…</translation>
    </message>
    <message>
        <source>Starting Outlook…</source>
        <translatorcomment>Status line while Outlook is started.</translatorcomment>
        <translation>Outlook wird gestartet…</translation>
    </message>
    <message>
        <source>Starting Outlook in Safe Mode…</source>
        <translatorcomment>Status line while Outlook is started in Safe Mode (use Outlook&apos;s own name for Safe Mode).</translatorcomment>
        <translation>Outlook wird im abgesicherten Modus gestartet…</translation>
    </message>
    <message>
        <source>Checking that Outlook started…</source>
        <translatorcomment>Status line while the program checks that Outlook came up.</translatorcomment>
        <translation>Es wird geprüft, ob Outlook gestartet ist…</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::HelpDialog</name>
    <message>
        <source>Safe Mode</source>
        <translatorcomment>Tab name. Use the name Microsoft Outlook uses for /safe in your language.</translatorcomment>
        <translation>Abgesicherter Modus</translation>
    </message>
    <message>
        <source>Support</source>
        <translatorcomment>Tab name.</translatorcomment>
        <translation>Support</translation>
    </message>
    <message>
        <source>How to Use - %1</source>
        <translatorcomment>Window title; %1 is the product name.</translatorcomment>
        <translation>Anleitung - %1</translation>
    </message>
    <message>
        <source>How to Use Kelvara Outlook</source>
        <translatorcomment>Hero title of the guide; one line at 20 px bold, beside the subtitle. Keep it short.</translatorcomment>
        <translation>Kelvara Outlook nutzen</translation>
    </message>
    <message>
        <source>Restarts and support, step by step.</source>
        <translatorcomment>Subtitle beside the hero title; short.</translatorcomment>
        <translation>Neustart und Hilfe, Schritt für Schritt.</translation>
    </message>
    <message>
        <source>Guides</source>
        <translatorcomment>Screen-reader name of the tab view.</translatorcomment>
        <translation>Anleitungen</translation>
    </message>
    <message>
        <source>How to restart Outlook, start it in Safe Mode, and reach support</source>
        <translatorcomment>Screen-reader description of the tab view.</translatorcomment>
        <translation>Outlook neu starten, im abgesicherten Modus starten und den Support erreichen</translation>
    </message>
    <message>
        <source>Guide tabs</source>
        <translatorcomment>Screen-reader name of the tab bar.</translatorcomment>
        <translation>Anleitungsregister</translation>
    </message>
    <message>
        <source>Choose a guide with the left and right arrow keys</source>
        <translatorcomment>Screen-reader hint for the tab bar.</translatorcomment>
        <translation>Anleitung mit den Pfeiltasten links und rechts wählen</translation>
    </message>
    <message>
        <source>When and how to restart Outlook</source>
        <translatorcomment>Tooltip of the first tab.</translatorcomment>
        <translation>Wann und wie Sie Outlook neu starten</translation>
    </message>
    <message>
        <source>When and how to start Outlook in Safe Mode</source>
        <translatorcomment>Tooltip of the second tab.</translatorcomment>
        <translation>Wann und wie Sie Outlook abgesichert starten</translation>
    </message>
    <message>
        <source>How to reach support, and where the log is</source>
        <translatorcomment>Tooltip of the third tab.</translatorcomment>
        <translation>Support erreichen und das Protokoll finden</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translatorcomment>Button, 190 px wide; %1 is the website without https:// (www.zorvik.com). Keep it very short.</translatorcomment>
        <translation>Zu %1</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translatorcomment>Screen-reader description; %1 is the website address.</translatorcomment>
        <translation>Öffnet %1 im Webbrowser</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>Button, 120 px wide.</translatorcomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the How to Use window</source>
        <translatorcomment>Screen-reader description of the Close button.</translatorcomment>
        <translation>Schließt das Anleitungsfenster</translation>
    </message>
    <message>
        <source>%1 guide</source>
        <translatorcomment>Screen-reader name of a guide&apos;s scrolling card; %1 is the tab&apos;s name.</translatorcomment>
        <translation>Anleitung %1</translation>
    </message>
    <message>
        <source>Scroll with the arrow and page keys</source>
        <translatorcomment>Screen-reader hint.</translatorcomment>
        <translation>Mit Pfeil- und Bildtasten blättern</translation>
    </message>
    <message>
        <source>When to use &apos;Restart Outlook&apos;</source>
        <translatorcomment>Heading. &apos;Restart Outlook&apos; is the main window&apos;s button: use the same translation.</translatorcomment>
        <translation>Wann „Outlook neu starten“?</translation>
    </message>
    <message>
        <source>Use this when Outlook is frozen, hung, slow to respond, refusing to send/receive, or stuck on the splash screen.</source>
        <translation>Nutzen Sie dies, wenn Outlook eingefroren ist, hängt, langsam reagiert, nicht senden oder empfangen will oder beim Startbildschirm stehen bleibt.</translation>
    </message>
    <message>
        <source>Click &apos;Restart Outlook&apos;</source>
        <translatorcomment>Step title; same button name as in the main window.</translatorcomment>
        <translation>„Outlook neu starten“ klicken</translation>
    </message>
    <message>
        <source>The app force-closes any running Outlook process safely.</source>
        <translation>Die App beendet jedes laufende Outlook sicher.</translation>
    </message>
    <message>
        <source>Wait a second</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Kurz warten</translation>
    </message>
    <message>
        <source>A progress indicator appears while Outlook is being closed and reopened.</source>
        <translation>Eine Fortschrittsanzeige erscheint, während Outlook geschlossen und neu geöffnet wird.</translation>
    </message>
    <message>
        <source>Outlook launches fresh</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Outlook startet neu</translation>
    </message>
    <message>
        <source>Outlook starts again with your default profile - just like a normal launch.</source>
        <translation>Outlook startet wieder mit Ihrem Standardprofil - wie bei einem normalen Start.</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>Gut zu wissen</translation>
    </message>
    <message>
        <source>- Unsent emails in the Outbox are preserved.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;.</translatorcomment>
        <translation>- Nicht gesendete E-Mails im Postausgang bleiben erhalten.</translation>
    </message>
    <message>
        <source>- Your PST/OST data files are not touched.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;. PST/OST are file types, not translated.</translatorcomment>
        <translation>- Ihre PST-/OST-Datendateien bleiben unberührt.</translation>
    </message>
    <message>
        <source>- If Outlook is already closed, this will simply open it.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;.</translatorcomment>
        <translation>- Ist Outlook schon geschlossen, wird es einfach geöffnet.</translation>
    </message>
    <message>
        <source>When to use &apos;Start Safe Mode&apos;</source>
        <translatorcomment>Heading; &apos;Start Safe Mode&apos; is the main window&apos;s button: same translation.</translatorcomment>
        <translation>Wann „Abgesichert starten“?</translation>
    </message>
    <message>
        <source>Safe Mode launches Outlook with all add-ins disabled. Use it when Outlook crashes immediately on launch, behaves strangely, or you suspect a broken add-in.</source>
        <translation>Der abgesicherte Modus startet Outlook ohne Add-Ins. Nutzen Sie ihn, wenn Outlook gleich beim Start abstürzt, sich seltsam verhält oder Sie ein defektes Add-In vermuten.</translation>
    </message>
    <message>
        <source>Click &apos;Start Safe Mode&apos;</source>
        <translatorcomment>Step title; same button name as in the main window.</translatorcomment>
        <translation>„Abgesichert starten“ klicken</translation>
    </message>
    <message>
        <source>Any running Outlook is closed first, then relaunched with the /safe switch.</source>
        <translatorcomment>/safe is Outlook&apos;s command-line switch: keep it.</translatorcomment>
        <translation>Ein laufendes Outlook wird erst geschlossen und dann mit dem Schalter /safe neu gestartet.</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Ursache finden</translation>
    </message>
    <message>
        <source>If Outlook works fine in Safe Mode, an add-in is the culprit. Disable add-ins one by one to find the offender (File &gt; Options &gt; Add-ins).</source>
        <translatorcomment>The menu path is Outlook&apos;s own: use Outlook&apos;s names in your language.</translatorcomment>
        <translation>Läuft Outlook im abgesicherten Modus gut, ist ein Add-In schuld. Deaktivieren Sie Add-Ins einzeln, um es zu finden (Datei &gt; Optionen &gt; Add-Ins).</translation>
    </message>
    <message>
        <source>Return to normal</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Zurück zum Normalbetrieb</translation>
    </message>
    <message>
        <source>Close Outlook and use &apos;Restart Outlook&apos; to resume normal mode.</source>
        <translatorcomment>Same button name as in the main window.</translatorcomment>
        <translation>Schließen Sie Outlook und nutzen Sie „Outlook neu starten“ für den normalen Modus.</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>Hilfe nötig?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>Screen-reader name of a contact row: %1 the row&apos;s key (Email), %2 its value. Keep both.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translatorcomment>Screen-reader description of a link; %1 is the address.</translatorcomment>
        <translation>Öffnet %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translatorcomment>Contact row key, 110 px wide at small bold.</translatorcomment>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Website</source>
        <translatorcomment>Contact row key, 110 px wide.</translatorcomment>
        <translation>Website</translation>
    </message>
    <message>
        <source>Hours</source>
        <translatorcomment>Contact row key, 110 px wide: the support&apos;s opening hours.</translatorcomment>
        <translation>Zeiten</translation>
    </message>
    <message>
        <source>Mon - Sat, 10:00 - 18:00 IST</source>
        <translatorcomment>Support hours; IST is India Standard Time: keep it and the times.</translatorcomment>
        <translation>Mo - Sa, 10:00 - 18:00 IST</translation>
    </message>
    <message>
        <source>Frequently asked</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>Q. Where are my logs?</source>
        <translatorcomment>Keep a short question prefix like &apos;Q.&apos;.</translatorcomment>
        <translation>F. Wo ist mein Protokoll?</translation>
    </message>
    <message>
        <source>A. %LOCALAPPDATA%\ZORVIK\KelvaraOutlook\app.log</source>
        <translatorcomment>Keep the path exactly; translate only the answer prefix &apos;A.&apos;.</translatorcomment>
        <translation>A. %LOCALAPPDATA%\ZORVIK\KelvaraOutlook\app.log</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <translatorcomment>Screen-reader name of a numbered step of a guide: %1 its number, %2 its title.</translatorcomment>
        <translation>Schritt %1: %2</translation>
    </message>
    <message>
        <source>- If Outlook asks whether to save your changes, answer it in Outlook&apos;s window. Cancel keeps Outlook open; &apos;End Outlook now&apos; closes it without saving.</source>
        <translatorcomment>A point under &quot;Good to know&quot;. Cancel and &apos;End Outlook now&apos; are the overlay&apos;s two buttons: use their translations.</translatorcomment>
        <translation>- Fragt Outlook, ob Ihre Änderungen gespeichert werden sollen, antworten Sie im Outlook-Fenster. Abbrechen lässt Outlook offen; „Outlook jetzt beenden“ schließt es ohne Speichern.</translation>
    </message>
    <message>
        <source>Restart did not help? Open the next steps</source>
        <translatorcomment>A link at the end of the Kelvara Outlook guide; it opens the Next steps window. One line.</translatorcomment>
        <translation>Neustart half nicht? Nächste Schritte öffnen</translation>
    </message>
    <message>
        <source>The new Outlook starts in Safe Mode with --safe, which leaves out PST files, S/MIME, offline use and web add-ins. Its add-ins are managed in its own settings.</source>
        <translatorcomment>A paragraph of the Safe Mode guide; keep --safe, PST and S/MIME.</translatorcomment>
        <translation>Das neue Outlook startet mit --safe im abgesicherten Modus, ohne PST-Dateien, S/MIME, Offlinebetrieb und Web-Add-ins. Seine Add-ins verwalten Sie in seinen eigenen Einstellungen.</translation>
    </message>
    <message>
        <source>Safe Mode did not help? Open the next steps</source>
        <translatorcomment>A link at the end of the Safe Mode guide; it opens the Next steps window. One line.</translatorcomment>
        <translation>Abgesicherter Modus half nicht? Nächste Schritte öffnen</translation>
    </message>
    <message>
        <source>Closes this guide and opens the Next steps window</source>
        <translatorcomment>Screen-reader description of the two links to the next steps.</translatorcomment>
        <translation>Schließt diese Anleitung und öffnet das Fenster „Nächste Schritte“</translation>
    </message>
    <message>
        <source>tab %1 of %2</source>
        <translatorcomment>Screen-reader description of a guide tab: %1 its position, %2 the number of tabs. Lower case, as screen readers say it after the name.</translatorcomment>
        <translation>Registerkarte %1 von %2</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::MainWindow</name>
    <message>
        <source>%1 logo</source>
        <translatorcomment>Screen-reader name of the header logo; %1 is the product name.</translatorcomment>
        <translation>%1-Logo</translation>
    </message>
    <message>
        <source>Help</source>
        <translatorcomment>Header button, only 88 px wide: one short word.</translatorcomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Opens the How-to-Use guide</source>
        <translatorcomment>Screen-reader description of the Help buttons.</translatorcomment>
        <translation>Öffnet die Anleitung</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translatorcomment>Screen-reader name of the version pill; %1 is the version number.</translatorcomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translatorcomment>Screen-reader description; %1 is the website address.</translatorcomment>
        <translation>Öffnet %1 im Webbrowser</translation>
    </message>
    <message>
        <source>What VirusTotal reports about this program; opens its report page</source>
        <translatorcomment>Screen-reader description of the trust badge; VirusTotal is a name.</translatorcomment>
        <translation>Was VirusTotal über dieses Programm meldet; öffnet den Bericht</translation>
    </message>
    <message>
        <source>Made by %1  |  Fix it fast, get back to work.</source>
        <translatorcomment>Footer notice, one line in little space; %1 is the publisher. Keep it short.</translatorcomment>
        <translation>Von %1  |  Schnell repariert, weiterarbeiten.</translation>
    </message>
    <message>
        <source> Bringing stuck Outlook back to life - in a single click.</source>
        <translatorcomment>Tagline under the wordmark, one line; keep the leading space.</translatorcomment>
        <translation> Bringt ein hängendes Outlook zurück - mit einem Klick.</translation>
    </message>
    <message>
        <source>WHAT YOU GET</source>
        <translatorcomment>Caption in capitals where the script has them.</translatorcomment>
        <translation>DAS BEKOMMEN SIE</translation>
    </message>
    <message>
        <source>One-Click Recovery</source>
        <translatorcomment>Feature tile title.</translatorcomment>
        <translation>Rettung per Klick</translation>
    </message>
    <message>
        <source>Force-close a frozen Outlook and start it fresh - no Task Manager needed.</source>
        <translatorcomment>Feature tile text.</translatorcomment>
        <translation>Ein eingefrorenes Outlook beenden und neu starten - ohne Task-Manager.</translation>
    </message>
    <message>
        <source>Add-in Troubleshooting</source>
        <translatorcomment>Feature tile title.</translatorcomment>
        <translation>Add-In-Probleme lösen</translation>
    </message>
    <message>
        <source>Open Outlook in Safe Mode to diagnose misbehaving add-ins and profiles.</source>
        <translatorcomment>Feature tile text.</translatorcomment>
        <translation>Outlook abgesichert starten, um fehlerhafte Add-Ins und Profile zu finden.</translation>
    </message>
    <message>
        <source>Closes Outlook completely and starts it again with your normal profile.</source>
        <translatorcomment>Card text, wraps at 320 px over at most two or three lines.</translatorcomment>
        <translation>Schließt Outlook vollständig und startet es mit Ihrem normalen Profil neu.</translation>
    </message>
    <message>
        <source>Restart Outlook</source>
        <translatorcomment>The main button; the guide refers to it by this name.</translatorcomment>
        <translation>Outlook neu starten</translation>
    </message>
    <message>
        <source>Start in Safe Mode</source>
        <translatorcomment>Card title.</translatorcomment>
        <translation>Abgesicherter Start</translation>
    </message>
    <message>
        <source>Launches Outlook with add-ins disabled - perfect for diagnostics.</source>
        <translatorcomment>Card text, wraps at 320 px.</translatorcomment>
        <translation>Startet Outlook ohne Add-Ins - ideal zur Fehlersuche.</translation>
    </message>
    <message>
        <source>Start Safe Mode</source>
        <translatorcomment>The second button; the guide refers to it by this name.</translatorcomment>
        <translation>Abgesichert starten</translation>
    </message>
    <message>
        <source>New here? Take a minute to see how Kelvara Outlook works.</source>
        <translatorcomment>One line beside a button: keep it short.</translatorcomment>
        <translation>Neu hier? Sehen Sie kurz, wie Kelvara Outlook funktioniert.</translation>
    </message>
    <message>
        <source>The How-to-Use guide walks you through every step, one at a time.</source>
        <translatorcomment>One line beside a button: keep it short.</translatorcomment>
        <translation>Die Anleitung führt Sie Schritt für Schritt durch alles.</translation>
    </message>
    <message>
        <source>Open How-to-Use</source>
        <translatorcomment>Button, 170 px wide: keep it short.</translatorcomment>
        <translation>Anleitung öffnen</translation>
    </message>
    <message>
        <source>Starting Outlook in Safe Mode...</source>
        <translatorcomment>Busy overlay over a 240 px progress bar: no wider than the bar.</translatorcomment>
        <translation>Abgesicherter Start...</translation>
    </message>
    <message>
        <source>Restoring Outlook...</source>
        <translatorcomment>Busy overlay over a 240 px progress bar: no wider than the bar.</translatorcomment>
        <translation>Outlook wird wiederhergestellt...</translation>
    </message>
    <message>
        <source>Outlook has been restarted in %1.</source>
        <translatorcomment>Outcome box; %1 is &apos;Safe Mode&apos; or &apos;normal mode&apos; (next two texts).</translatorcomment>
        <translation>Outlook wurde im %1 neu gestartet.</translation>
    </message>
    <message>
        <source>Safe Mode</source>
        <translatorcomment>Fills %1 of &apos;Outlook has been restarted in %1.&apos;</translatorcomment>
        <translation>abgesicherten Modus</translation>
    </message>
    <message>
        <source>normal mode</source>
        <translatorcomment>Fills %1 of &apos;Outlook has been restarted in %1.&apos;</translatorcomment>
        <translation>normalen Modus</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Make sure Microsoft Outlook is installed.</source>
        <translatorcomment>Failure box.</translatorcomment>
        <translation>Outlook konnte nicht neu gestartet werden. Prüfen Sie, ob Microsoft Outlook installiert ist.</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Outlook could not be closed: close it yourself, or restart Windows, and try again.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Outlook konnte nicht neu gestartet werden. Outlook ließ sich nicht schließen: Schließen Sie es selbst oder starten Sie Windows neu und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Outlook runs as administrator: close it yourself, or start Kelvara Outlook as administrator.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Outlook konnte nicht neu gestartet werden. Outlook läuft als Administrator: Schließen Sie es selbst oder starten Sie Kelvara Outlook als Administrator.</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Outlook was started but did not come up: wait a moment, then start it yourself if it does not appear.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Outlook konnte nicht neu gestartet werden. Outlook wurde gestartet, erschien aber nicht: Warten Sie einen Moment und starten Sie es selbst, wenn es nicht erscheint.</translation>
    </message>
    <message>
        <source>Could not restart Outlook. The new Outlook for Windows could not be started: start it yourself from the Start menu.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Outlook konnte nicht neu gestartet werden. Das neue Outlook für Windows ließ sich nicht starten: Starten Sie es selbst über das Startmenü.</translation>
    </message>
    <message>
        <source>Could not restart Outlook. It could not be checked whether Outlook started: look whether its window opened.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Outlook konnte nicht neu gestartet werden. Es ließ sich nicht prüfen, ob Outlook gestartet ist: Sehen Sie nach, ob sein Fenster geöffnet ist.</translation>
    </message>
    <message>
        <source>Details are in the log file:</source>
        <translatorcomment>Under a failure box&apos;s text; the log file&apos;s path follows on the next line.</translatorcomment>
        <translation>Einzelheiten stehen in der Protokolldatei:</translation>
    </message>
    <message>
        <source>Still not working?</source>
        <translatorcomment>Under the box after a second restart within minutes, beside the &quot;Next steps&quot; button.</translatorcomment>
        <translation>Funktioniert es immer noch nicht?</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translatorcomment>Button of the outcome box that opens the Next steps window; short.</translatorcomment>
        <translation>Nächste Schritte</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::NextStepsDialog</name>
    <message>
        <source>Save a report for your help desk</source>
        <translatorcomment>Button (fixed at 280 px) and the title of the folder dialog; keep it short.</translatorcomment>
        <translation>Bericht für den Helpdesk speichern</translation>
    </message>
    <message>
        <source>Next steps - %1</source>
        <translatorcomment>Window title; %1 is the product name.</translatorcomment>
        <translation>Nächste Schritte - %1</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translatorcomment>Hero title, 20 px bold, beside the subtitle.</translatorcomment>
        <translation>Nächste Schritte</translation>
    </message>
    <message>
        <source>When a restart does not help: what to try next.</source>
        <translatorcomment>Subtitle beside the hero title; short.</translatorcomment>
        <translation>Wenn ein Neustart nicht hilft: was Sie als Nächstes tun können.</translation>
    </message>
    <message>
        <source>Steps</source>
        <translatorcomment>Screen-reader name of the scrolling list of steps.</translatorcomment>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Scroll with the arrow and page keys</source>
        <translatorcomment>Screen-reader description of the list of steps.</translatorcomment>
        <translation>Mit Pfeil- und Bildtasten blättern</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>Screen-reader name of the status line under the steps.</translatorcomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Saves one ZIP file with the log and a summary of this computer&apos;s Outlook, for your help desk. Nothing leaves the computer.</source>
        <translatorcomment>Screen-reader description of the report button.</translatorcomment>
        <translation>Speichert eine ZIP-Datei mit dem Protokoll und einer Übersicht über Outlook auf diesem Computer für Ihren Helpdesk. Nichts verlässt den Computer.</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>Button (fixed at 120 px).</translatorcomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the Next steps window</source>
        <translatorcomment>Screen-reader description of the Close button.</translatorcomment>
        <translation>Schließt das Fenster „Nächste Schritte“</translation>
    </message>
    <message>
        <source>Neither classic Outlook nor the new Outlook is installed for you on this computer.</source>
        <translatorcomment>Shown instead of the steps.</translatorcomment>
        <translation>Weder das klassische noch das neue Outlook ist auf diesem Computer für Sie installiert.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>Screen-reader description of an action button: %1 the step&apos;s title, %2 what the action does.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Go on?</source>
        <translatorcomment>Ends the question asked before an action.</translatorcomment>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <source>Working: %1...</source>
        <translatorcomment>Status line while an action runs; %1 the action&apos;s button text.</translatorcomment>
        <translation>In Arbeit: %1...</translation>
    </message>
    <message>
        <source>%1: done.</source>
        <translatorcomment>Status line after an action; %1 the action&apos;s button text.</translatorcomment>
        <translation>%1: erledigt.</translation>
    </message>
    <message>
        <source>%1: did not work (%2).</source>
        <translatorcomment>Status line after an action that failed; %1 the action&apos;s button text, %2 the reason.</translatorcomment>
        <translation>%1: hat nicht funktioniert (%2).</translation>
    </message>
    <message>
        <source>Report saved: %1</source>
        <translatorcomment>Status line; %1 the report file&apos;s path.</translatorcomment>
        <translation>Bericht gespeichert: %1</translation>
    </message>
    <message>
        <source>The report is saved as %1. Send it to your help desk.</source>
        <translatorcomment>Message box after the report was saved; %1 its path.</translatorcomment>
        <translation>Der Bericht ist als %1 gespeichert. Senden Sie ihn an Ihren Helpdesk.</translation>
    </message>
    <message>
        <source>The report could not be saved.</source>
        <translatorcomment>Status line.</translatorcomment>
        <translation>Der Bericht konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translatorcomment>Message box; %1 the reason the system gives.</translatorcomment>
        <translation>Der Bericht konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::Startup</name>
    <message>
        <source>The application could not start.</source>
        <translatorcomment>Start-up failure box, first line.</translatorcomment>
        <translation>Das Programm konnte nicht starten.</translation>
    </message>
    <message>
        <source>Please contact ZORVIK support.</source>
        <translatorcomment>Start-up failure box, last line; ZORVIK is the vendor.</translatorcomment>
        <translation>Bitte wenden Sie sich an den ZORVIK-Support.</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::TrustBadge</name>
    <message>
        <source>Trust: status unavailable</source>
        <translatorcomment>Footer badge, little space.</translatorcomment>
        <translation>Vertrauen: nicht verfügbar</translation>
    </message>
    <message>
        <source>Trust: %1</source>
        <translatorcomment>Footer badge; %1 is the scan service&apos;s own label (English).</translatorcomment>
        <translation>Vertrauen: %1</translation>
    </message>
    <message>
        <source>Trust: %1/%2 - review</source>
        <translatorcomment>Footer badge; %1 clean of %2 scanners.</translatorcomment>
        <translation>Vertrauen: %1/%2 - prüfen</translation>
    </message>
    <message>
        <source>Trust: new build, not yet scanned</source>
        <translatorcomment>Footer badge.</translatorcomment>
        <translation>Vertrauen: neu, noch nicht geprüft</translation>
    </message>
    <message>
        <source>Trust score: checking...</source>
        <translatorcomment>Footer badge while the lookup runs.</translatorcomment>
        <translation>Vertrauen: wird geprüft...</translation>
    </message>
</context>
</TS>
