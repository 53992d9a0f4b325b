<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
        <translation>Disattivato da Outlook: %1 - %2</translation>
    </message>
    <message>
        <source>Disabled by Outlook: %1</source>
        <translatorcomment>%1 an add-in&apos;s name.</translatorcomment>
        <translation>Disattivato da Outlook: %1</translation>
    </message>
    <message>
        <source>Registered: %1 (%2), LoadBehavior %3</source>
        <translatorcomment>%1 an add-in&apos;s name, %2 HKCU or HKLM, %3 its LoadBehavior number or &quot;not set&quot;. LoadBehavior is the registry value&apos;s name: keep it.</translatorcomment>
        <translation>Registrato: %1 (%2), LoadBehavior %3</translation>
    </message>
    <message>
        <source>Registered: %1 (%2, 32-bit), LoadBehavior %3</source>
        <translatorcomment>As the line before, for a 32-bit add-in.</translatorcomment>
        <translation>Registrato: %1 (%2, 32 bit), LoadBehavior %3</translation>
    </message>
    <message>
        <source>%1: Managed by your administrator.</source>
        <translatorcomment>%1 an add-in&apos;s name; a policy of the computer holds it.</translatorcomment>
        <translation>%1: Gestito dall&apos;amministratore.</translation>
    </message>
    <message>
        <source>Turn off %1</source>
        <translatorcomment>Button; %1 an add-in&apos;s name.</translatorcomment>
        <translation>Disattiva %1</translation>
    </message>
    <message>
        <source>Outlook will no longer load the add-in %1 when it starts: its LoadBehavior under HKEY_CURRENT_USER\%2 changes from 3 to 2. The old value is kept so you can undo this.</source>
        <translatorcomment>Asked before an add-in is turned off. %1 its name, %2 its registry key; keep LoadBehavior and HKEY_CURRENT_USER as they are.</translatorcomment>
        <translation>Outlook non caricherà più il componente aggiuntivo %1 all&apos;avvio: il suo LoadBehavior in HKEY_CURRENT_USER\%2 passa da 3 a 2. Il valore precedente viene conservato per poter annullare.</translation>
    </message>
    <message>
        <source>Undo: turn %1 on again</source>
        <translatorcomment>Button; %1 an add-in&apos;s name.</translatorcomment>
        <translation>Annulla: riattiva %1</translation>
    </message>
    <message>
        <source>Outlook will load the add-in %1 again when it starts (LoadBehavior back to 3).</source>
        <translatorcomment>Asked before an add-in is turned on again; %1 its name.</translatorcomment>
        <translation>Outlook caricherà di nuovo il componente aggiuntivo %1 all&apos;avvio (LoadBehavior torna a 3).</translation>
    </message>
    <message>
        <source>Restart Outlook with %1</source>
        <translatorcomment>Button; %1 a command-line switch such as /resetnavpane (keep it as it is).</translatorcomment>
        <translation>Riavvia Outlook con %1</translation>
    </message>
    <message>
        <source>The window position Outlook keeps (HKEY_CURRENT_USER\%1, value Frame) is saved and then deleted; Outlook opens on your main screen the next time it starts. You can undo this.</source>
        <translatorcomment>Asked before the window position is deleted; %1 a registry key. Keep Frame and HKEY_CURRENT_USER.</translatorcomment>
        <translation>La posizione della finestra che Outlook conserva (HKEY_CURRENT_USER\%1, valore Frame) viene salvata e poi eliminata; al prossimo avvio Outlook si apre sullo schermo principale. Puoi annullare.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translatorcomment>Office&apos;s version; %1 a version number or &quot;unknown&quot;.</translatorcomment>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <translatorcomment>Office&apos;s update channel; %1 the channel&apos;s name as Microsoft gives it (English), or &quot;unknown&quot;.</translatorcomment>
        <translation>Canale: %1</translation>
    </message>
    <message>
        <source>Its logs are in %1.</source>
        <translatorcomment>The new Outlook&apos;s log folder; %1 a folder path.</translatorcomment>
        <translation>I suoi log sono in %1.</translation>
    </message>
    <message>
        <source>the add-in %1 is managed by your administrator</source>
        <translatorcomment>Why an action did not work, in brackets after &quot;did not work&quot;; lower case start. %1 an add-in&apos;s ProgID.</translatorcomment>
        <translation>il componente aggiuntivo %1 è gestito dall&apos;amministratore</translation>
    </message>
    <message>
        <source>the add-in %1 no longer loads at start-up</source>
        <translatorcomment>Why an action did not work; %1 an add-in&apos;s ProgID.</translatorcomment>
        <translation>il componente aggiuntivo %1 non si carica più all&apos;avvio</translation>
    </message>
    <message>
        <source>no old value of the add-in %1 is kept</source>
        <translatorcomment>Why Undo did not work; %1 an add-in&apos;s ProgID.</translatorcomment>
        <translation>nessun valore precedente del componente aggiuntivo %1 è conservato</translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translatorcomment>Why the update did not start; %1 a program&apos;s path.</translatorcomment>
        <translation>%1 non è presente</translation>
    </message>
    <message>
        <source>the switch %1 is not offered</source>
        <translatorcomment>Why a restart with a switch did not run; %1 a switch such as /resetnavpane.</translatorcomment>
        <translation>l&apos;opzione %1 non è disponibile</translation>
    </message>
    <message>
        <source>Outlook could not be started with %1</source>
        <translatorcomment>Why a restart with a switch did not work; %1 the switch.</translatorcomment>
        <translation>Impossibile avviare Outlook con %1</translation>
    </message>
    <message>
        <source>not set</source>
        <translatorcomment>Filled into &quot;LoadBehavior %3&quot; when the value is missing.</translatorcomment>
        <translation>non impostato</translation>
    </message>
    <message>
        <source>unknown</source>
        <translatorcomment>Filled into &quot;Version: %1&quot; or &quot;Channel: %1&quot;.</translatorcomment>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>the old value could not be kept for Undo</source>
        <translatorcomment>Why an action did not work.</translatorcomment>
        <translation>impossibile conservare il valore precedente per l&apos;annullamento</translation>
    </message>
    <message>
        <source>Slow add-ins</source>
        <translatorcomment>Step title (bold, one line).</translatorcomment>
        <translation>Componenti aggiuntivi lenti</translation>
    </message>
    <message>
        <source>Shows which add-ins slow Outlook down or were turned off by Outlook; it only reads and changes nothing.</source>
        <translatorcomment>Step summary, one sentence.</translatorcomment>
        <translation>Mostra quali componenti aggiuntivi rallentano Outlook o sono stati disattivati da Outlook; legge soltanto e non cambia nulla.</translation>
    </message>
    <message>
        <source>Outlook has recorded no add-in load times.</source>
        <translatorcomment>A line of the slow add-ins step.</translatorcomment>
        <translation>Outlook non ha registrato tempi di caricamento dei componenti aggiuntivi.</translation>
    </message>
    <message>
        <source>Turn an add-in off</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Disattivare un componente aggiuntivo</translation>
    </message>
    <message>
        <source>Stops one of your add-ins from loading when Outlook starts; Outlook starts faster but the add-in&apos;s features are gone until you undo it.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Impedisce a uno dei tuoi componenti aggiuntivi di caricarsi all&apos;avvio di Outlook; Outlook parte più in fretta, ma le funzioni del componente mancano finché non annulli.</translation>
    </message>
    <message>
        <source>None of your own add-ins loads when Outlook starts.</source>
        <translatorcomment>A line of the turn-off step.</translatorcomment>
        <translation>Nessuno dei tuoi componenti aggiuntivi si carica all&apos;avvio di Outlook.</translation>
    </message>
    <message>
        <source>Bring Outlook&apos;s window back on screen</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Riportare la finestra di Outlook sullo schermo</translation>
    </message>
    <message>
        <source>Makes Outlook forget where its window was, so that it opens on your main screen; it costs only the window&apos;s size and place.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Fa dimenticare a Outlook dove si trovava la finestra, così si apre sullo schermo principale; si perdono solo dimensione e posizione della finestra.</translation>
    </message>
    <message>
        <source>Bring the window back</source>
        <translatorcomment>Button.</translatorcomment>
        <translation>Riporta la finestra</translation>
    </message>
    <message>
        <source>Outlook keeps no window position of its own at the moment.</source>
        <translatorcomment>A line of the window step.</translatorcomment>
        <translation>Al momento Outlook non conserva una propria posizione della finestra.</translation>
    </message>
    <message>
        <source>Undo: restore the window position</source>
        <translatorcomment>Button.</translatorcomment>
        <translation>Annulla: ripristina la posizione</translation>
    </message>
    <message>
        <source>The window position saved before is written back.</source>
        <translatorcomment>Asked before Undo of the window step.</translatorcomment>
        <translation>La posizione della finestra salvata prima viene ripristinata.</translation>
    </message>
    <message>
        <source>Office updates</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Aggiornamenti di Office</translation>
    </message>
    <message>
        <source>Installs Office&apos;s latest fixes through Office&apos;s own update dialog; Office closes its apps only after asking you.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Installa le ultime correzioni di Office con la sua finestra di aggiornamento; Office chiude le sue app solo dopo avertelo chiesto.</translation>
    </message>
    <message>
        <source>Update now</source>
        <translatorcomment>Button.</translatorcomment>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Office&apos;s update dialog opens and looks for updates. It asks before it closes any Office app.</source>
        <translatorcomment>Asked before Office&apos;s update starts.</translatorcomment>
        <translation>Si apre la finestra di aggiornamento di Office e cerca gli aggiornamenti. Chiede prima di chiudere un&apos;app di Office.</translation>
    </message>
    <message>
        <source>Reset the navigation pane</source>
        <translatorcomment>Step title. Use Outlook&apos;s own name of the navigation pane in your language.</translatorcomment>
        <translation>Reimpostare il riquadro di spostamento</translation>
    </message>
    <message>
        <source>Fixes a navigation pane that is blank or will not open; your Navigation Pane customisations are removed.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Ripara un riquadro di spostamento vuoto o che non si apre; le tue personalizzazioni del riquadro vengono rimosse.</translation>
    </message>
    <message>
        <source>Outlook is closed the careful way and started again with /resetnavpane. Your Navigation Pane customisations are removed.</source>
        <translatorcomment>Asked before the restart with /resetnavpane (keep the switch).</translatorcomment>
        <translation>Outlook viene chiuso con cura e riavviato con /resetnavpane. Le tue personalizzazioni del riquadro di spostamento vengono rimosse.</translation>
    </message>
    <message>
        <source>Clear reminders that will not go away</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Cancellare i promemoria che non spariscono</translation>
    </message>
    <message>
        <source>Rebuilds Outlook&apos;s reminders from your calendar and tasks; reminders you dismissed may show once more.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Ricostruisce i promemoria di Outlook dal calendario e dalle attività; i promemoria ignorati potrebbero ricomparire.</translation>
    </message>
    <message>
        <source>Outlook is closed the careful way and started again with /cleanreminders. Its reminders are built again from your calendar and tasks.</source>
        <translatorcomment>Asked before the restart with /cleanreminders (keep the switch).</translatorcomment>
        <translation>Outlook viene chiuso con cura e riavviato con /cleanreminders. I promemoria vengono ricostruiti dal calendario e dalle attività.</translation>
    </message>
    <message>
        <source>Repair Office</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Ripristinare Office</translation>
    </message>
    <message>
        <source>Quick Repair fixes Office&apos;s program files without touching your mail; it needs an administrator.</source>
        <translatorcomment>Step summary. Use Microsoft&apos;s name of Quick Repair in your language.</translatorcomment>
        <translation>Il ripristino rapido corregge i file di Office senza toccare la posta; richiede un amministratore.</translation>
    </message>
    <message>
        <source>In Settings, find Microsoft 365 in the list of apps, choose Modify, then Quick Repair.</source>
        <translatorcomment>An instruction. Use the names Windows shows in your language.</translatorcomment>
        <translation>In Impostazioni trova Microsoft 365 nell&apos;elenco delle app, scegli Modifica, poi Ripristino rapido.</translation>
    </message>
    <message>
        <source>Open Settings&apos; apps page</source>
        <translatorcomment>Button; opens the Apps page of Windows Settings.</translatorcomment>
        <translation>Apri le app in Impostazioni</translation>
    </message>
    <message>
        <source>Repair the new Outlook</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Ripristinare il nuovo Outlook</translation>
    </message>
    <message>
        <source>Repair keeps your data. Reset also exists there, but it deletes the new Outlook&apos;s data and sign-in, so this program never runs it.</source>
        <translatorcomment>Step summary. Repair and Reset are the names of the two buttons in Windows Settings.</translatorcomment>
        <translation>Ripristina conserva i tuoi dati. C&apos;è anche Reimposta, ma cancella i dati e l&apos;accesso del nuovo Outlook, quindi questo programma non lo esegue mai.</translation>
    </message>
    <message>
        <source>In Settings, choose Repair under Reset.</source>
        <translatorcomment>An instruction; Repair and Reset as Windows Settings names them.</translatorcomment>
        <translation>In Impostazioni scegli Ripristina sotto Reimposta.</translation>
    </message>
    <message>
        <source>Open the new Outlook&apos;s settings</source>
        <translatorcomment>Button; opens the new Outlook&apos;s page in Windows Settings.</translatorcomment>
        <translation>Apri le impostazioni del nuovo Outlook</translation>
    </message>
    <message>
        <source>The new Outlook&apos;s own diagnostics</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>La diagnostica del nuovo Outlook</translation>
    </message>
    <message>
        <source>The new Outlook collects its own diagnostics for Microsoft&apos;s support; it changes nothing.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Il nuovo Outlook raccoglie la propria diagnostica per il supporto Microsoft; non cambia nulla.</translation>
    </message>
    <message>
        <source>In the new Outlook: Help, then Collect diagnostics.</source>
        <translatorcomment>An instruction; the menu names as the new Outlook shows them.</translatorcomment>
        <translation>Nel nuovo Outlook: Guida, poi Raccogli diagnostica.</translation>
    </message>
    <message>
        <source>Outlook keeps no window position</source>
        <translatorcomment>Why an action did not work (after &quot;did not work&quot;).</translatorcomment>
        <translation>Outlook non conserva alcuna posizione della finestra</translation>
    </message>
    <message>
        <source>no window position is kept</source>
        <translatorcomment>Why Undo did not work.</translatorcomment>
        <translation>nessuna posizione della finestra è conservata</translation>
    </message>
    <message>
        <source>Office&apos;s updates are managed by your administrator</source>
        <translatorcomment>Why the update did not start.</translatorcomment>
        <translation>gli aggiornamenti di Office sono gestiti dall&apos;amministratore</translation>
    </message>
    <message>
        <source>CommonProgramFiles is not set</source>
        <translatorcomment>Why the update did not start; CommonProgramFiles is an environment variable: keep it.</translatorcomment>
        <translation>CommonProgramFiles non è impostato</translation>
    </message>
    <message>
        <source>Managed by your administrator.</source>
        <translatorcomment>A line of a step that a policy of the computer holds.</translatorcomment>
        <translation>Gestito dall&apos;amministratore.</translation>
    </message>
    <message>
        <source>the action failed</source>
        <translatorcomment>Why an action did not work when nothing more is known.</translatorcomment>
        <translation>l&apos;azione non è riuscita</translation>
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
        <translation>Kelvara Outlook di ZORVIK</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::BusyOverlay</name>
    <message>
        <source>Working...</source>
        <translatorcomment>Busy overlay while no more precise text is given.</translatorcomment>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translatorcomment>Screen-reader name of the busy progress bar.</translatorcomment>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Unsaved changes in Outlook are lost.</source>
        <translatorcomment>Said with the button that ends Outlook at once; also shown under the two choices.</translatorcomment>
        <translation>Le modifiche non salvate in Outlook vanno perse.</translation>
    </message>
    <message>
        <source>End Outlook now</source>
        <translatorcomment>Button while Outlook waits for an answer; ends Outlook at once. Short: one line, about 150 px.</translatorcomment>
        <translation>Chiudi Outlook ora</translation>
    </message>
    <message>
        <source>Ends Outlook at once. %1</source>
        <translatorcomment>Screen-reader description of the &quot;End Outlook now&quot; button; %1 is &quot;Unsaved changes in Outlook are lost.&quot;</translatorcomment>
        <translation>Chiude Outlook subito. %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>Button beside &quot;End Outlook now&quot;: stops the restart. Fixed width of 110 px: keep it very short.</translatorcomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stops the restart and leaves Outlook as it is</source>
        <translatorcomment>Screen-reader description of the Cancel button.</translatorcomment>
        <translation>Interrompe il riavvio e lascia Outlook com&apos;è</translation>
    </message>
    <message>
        <source>Outlook is ended in %1 s if it does not close.</source>
        <translatorcomment>Countdown under the choices; %1 is the number of seconds left, &quot;s&quot; the unit.</translatorcomment>
        <translation>Outlook verrà chiuso tra %1 s se non si chiude.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translatorcomment>Hint under the two choices: %1 is the button &quot;End Outlook now&quot;, %2 &quot;Unsaved changes in Outlook are lost.&quot; Use your language&apos;s quotation marks.</translatorcomment>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>Asking Outlook to close…</source>
        <translatorcomment>Status line of the busy overlay while Outlook is asked to close. Keep the ellipsis character.</translatorcomment>
        <translation>Richiesta di chiusura a Outlook…</translation>
    </message>
    <message>
        <source>Outlook is asking you something. Answer it in Outlook&apos;s window.</source>
        <translatorcomment>Status line while Outlook shows its own question (for instance whether to save changes).</translatorcomment>
        <translation>Outlook ti sta chiedendo qualcosa. Rispondi nella finestra di Outlook.</translation>
    </message>
    <message>
        <source>Ending Outlook…</source>
        <translatorcomment>Status line while Outlook is ended by force.</translatorcomment>
        <translation>Chiusura forzata di Outlook…</translation>
    </message>
    <message>
        <source>Starting Outlook…</source>
        <translatorcomment>Status line while Outlook is started.</translatorcomment>
        <translation>Avvio di Outlook…</translation>
    </message>
    <message>
        <source>Starting Outlook in Safe Mode…</source>
        <translatorcomment>Status line while Outlook is started in Safe Mode (use Outlook&apos;s own name for Safe Mode).</translatorcomment>
        <translation>Avvio di Outlook in modalità provvisoria…</translation>
    </message>
    <message>
        <source>Checking that Outlook started…</source>
        <translatorcomment>Status line while the program checks that Outlook came up.</translatorcomment>
        <translation>Verifica dell&apos;avvio di Outlook…</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::HelpDialog</name>
    <message>
        <source>Safe Mode</source>
        <translatorcomment>Tab name. Use the name Microsoft Outlook uses for /safe in your language.</translatorcomment>
        <translation>Modalità provvisoria</translation>
    </message>
    <message>
        <source>Support</source>
        <translatorcomment>Tab name.</translatorcomment>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>How to Use - %1</source>
        <translatorcomment>Window title; %1 is the product name.</translatorcomment>
        <translation>Come si usa - %1</translation>
    </message>
    <message>
        <source>How to Use Kelvara Outlook</source>
        <translatorcomment>Hero title of the guide; one line at 20 px bold, beside the subtitle. Keep it short.</translatorcomment>
        <translation>Usare Kelvara Outlook</translation>
    </message>
    <message>
        <source>Restarts and support, step by step.</source>
        <translatorcomment>Subtitle beside the hero title; short.</translatorcomment>
        <translation>Riavvio e assistenza, passo per passo.</translation>
    </message>
    <message>
        <source>Guides</source>
        <translatorcomment>Screen-reader name of the tab view.</translatorcomment>
        <translation>Guide</translation>
    </message>
    <message>
        <source>How to restart Outlook, start it in Safe Mode, and reach support</source>
        <translatorcomment>Screen-reader description of the tab view.</translatorcomment>
        <translation>Come riavviare Outlook, avviarlo in modalità provvisoria e contattare l&apos;assistenza</translation>
    </message>
    <message>
        <source>Guide tabs</source>
        <translatorcomment>Screen-reader name of the tab bar.</translatorcomment>
        <translation>Schede delle guide</translation>
    </message>
    <message>
        <source>Choose a guide with the left and right arrow keys</source>
        <translatorcomment>Screen-reader hint for the tab bar.</translatorcomment>
        <translation>Scegli una guida con le frecce sinistra e destra</translation>
    </message>
    <message>
        <source>When and how to restart Outlook</source>
        <translatorcomment>Tooltip of the first tab.</translatorcomment>
        <translation>Quando e come riavviare Outlook</translation>
    </message>
    <message>
        <source>When and how to start Outlook in Safe Mode</source>
        <translatorcomment>Tooltip of the second tab.</translatorcomment>
        <translation>Quando e come avviare Outlook in modalità provvisoria</translation>
    </message>
    <message>
        <source>How to reach support, and where the log is</source>
        <translatorcomment>Tooltip of the third tab.</translatorcomment>
        <translation>Come contattare l&apos;assistenza e dove si trova il log</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translatorcomment>Button, 190 px wide; %1 is the website without https:// (www.zorvik.com). Keep it very short.</translatorcomment>
        <translation>Vai a %1</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translatorcomment>Screen-reader description; %1 is the website address.</translatorcomment>
        <translation>Apre %1 nel browser</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>Button, 120 px wide.</translatorcomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Closes the How to Use window</source>
        <translatorcomment>Screen-reader description of the Close button.</translatorcomment>
        <translation>Chiude la finestra della guida</translation>
    </message>
    <message>
        <source>%1 guide</source>
        <translatorcomment>Screen-reader name of a guide&apos;s scrolling card; %1 is the tab&apos;s name.</translatorcomment>
        <translation>Guida %1</translation>
    </message>
    <message>
        <source>Scroll with the arrow and page keys</source>
        <translatorcomment>Screen-reader hint.</translatorcomment>
        <translation>Scorri con le frecce e i tasti pagina</translation>
    </message>
    <message>
        <source>When to use &apos;Restart Outlook&apos;</source>
        <translatorcomment>Heading. &apos;Restart Outlook&apos; is the main window&apos;s button: use the same translation.</translatorcomment>
        <translation>Quando usare «Riavvia Outlook»</translation>
    </message>
    <message>
        <source>Use this when Outlook is frozen, hung, slow to respond, refusing to send/receive, or stuck on the splash screen.</source>
        <translation>Usalo quando Outlook è bloccato, non risponde, è lento, non invia o riceve, o resta fermo sulla schermata iniziale.</translation>
    </message>
    <message>
        <source>Click &apos;Restart Outlook&apos;</source>
        <translatorcomment>Step title; same button name as in the main window.</translatorcomment>
        <translation>Fai clic su «Riavvia Outlook»</translation>
    </message>
    <message>
        <source>The app force-closes any running Outlook process safely.</source>
        <translation>L&apos;app chiude in sicurezza ogni processo di Outlook in esecuzione.</translation>
    </message>
    <message>
        <source>Wait a second</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Attendi un attimo</translation>
    </message>
    <message>
        <source>A progress indicator appears while Outlook is being closed and reopened.</source>
        <translation>Un indicatore di avanzamento compare mentre Outlook viene chiuso e riaperto.</translation>
    </message>
    <message>
        <source>Outlook launches fresh</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Outlook riparte da zero</translation>
    </message>
    <message>
        <source>Outlook starts again with your default profile - just like a normal launch.</source>
        <translation>Outlook si riavvia con il profilo predefinito, come un normale avvio.</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>Buono a sapersi</translation>
    </message>
    <message>
        <source>- Unsent emails in the Outbox are preserved.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;.</translatorcomment>
        <translation>- Le e-mail non inviate nella Posta in uscita vengono conservate.</translation>
    </message>
    <message>
        <source>- Your PST/OST data files are not touched.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;. PST/OST are file types, not translated.</translatorcomment>
        <translation>- I file di dati PST/OST non vengono toccati.</translation>
    </message>
    <message>
        <source>- If Outlook is already closed, this will simply open it.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;.</translatorcomment>
        <translation>- Se Outlook è già chiuso, viene semplicemente aperto.</translation>
    </message>
    <message>
        <source>When to use &apos;Start Safe Mode&apos;</source>
        <translatorcomment>Heading; &apos;Start Safe Mode&apos; is the main window&apos;s button: same translation.</translatorcomment>
        <translation>Quando usare «Avvio provvisorio»</translation>
    </message>
    <message>
        <source>Safe Mode launches Outlook with all add-ins disabled. Use it when Outlook crashes immediately on launch, behaves strangely, or you suspect a broken add-in.</source>
        <translation>La modalità provvisoria avvia Outlook con tutti i componenti aggiuntivi disattivati. Usala se Outlook si chiude subito all&apos;avvio, si comporta in modo strano o sospetti un componente difettoso.</translation>
    </message>
    <message>
        <source>Click &apos;Start Safe Mode&apos;</source>
        <translatorcomment>Step title; same button name as in the main window.</translatorcomment>
        <translation>Fai clic su «Avvio provvisorio»</translation>
    </message>
    <message>
        <source>Any running Outlook is closed first, then relaunched with the /safe switch.</source>
        <translatorcomment>/safe is Outlook&apos;s command-line switch: keep it.</translatorcomment>
        <translation>Ogni Outlook in esecuzione viene prima chiuso, poi riavviato con l&apos;opzione /safe.</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Diagnosi</translation>
    </message>
    <message>
        <source>If Outlook works fine in Safe Mode, an add-in is the culprit. Disable add-ins one by one to find the offender (File &gt; Options &gt; Add-ins).</source>
        <translatorcomment>The menu path is Outlook&apos;s own: use Outlook&apos;s names in your language.</translatorcomment>
        <translation>Se Outlook funziona in modalità provvisoria, la colpa è di un componente aggiuntivo. Disattivali uno alla volta per trovarlo (File &gt; Opzioni &gt; Componenti aggiuntivi).</translation>
    </message>
    <message>
        <source>Return to normal</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Tornare alla normalità</translation>
    </message>
    <message>
        <source>Close Outlook and use &apos;Restart Outlook&apos; to resume normal mode.</source>
        <translatorcomment>Same button name as in the main window.</translatorcomment>
        <translation>Chiudi Outlook e usa «Riavvia Outlook» per tornare alla modalità normale.</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>Serve aiuto?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>Screen-reader name of a contact row: %1 the row&apos;s key (Email), %2 its value. Keep both.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translatorcomment>Screen-reader description of a link; %1 is the address.</translatorcomment>
        <translation>Apre %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translatorcomment>Contact row key, 110 px wide at small bold.</translatorcomment>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Website</source>
        <translatorcomment>Contact row key, 110 px wide.</translatorcomment>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Hours</source>
        <translatorcomment>Contact row key, 110 px wide: the support&apos;s opening hours.</translatorcomment>
        <translation>Orari</translation>
    </message>
    <message>
        <source>Mon - Sat, 10:00 - 18:00 IST</source>
        <translatorcomment>Support hours; IST is India Standard Time: keep it and the times.</translatorcomment>
        <translation>Lun - sab, 10:00 - 18:00 IST</translation>
    </message>
    <message>
        <source>Frequently asked</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>Domande frequenti</translation>
    </message>
    <message>
        <source>Q. Where are my logs?</source>
        <translatorcomment>Keep a short question prefix like &apos;Q.&apos;.</translatorcomment>
        <translation>D. Dove sono i log?</translation>
    </message>
    <message>
        <source>A. %LOCALAPPDATA%\ZORVIK\KelvaraOutlook\app.log</source>
        <translatorcomment>Keep the path exactly; translate only the answer prefix &apos;A.&apos;.</translatorcomment>
        <translation>R. %LOCALAPPDATA%\ZORVIK\KelvaraOutlook\app.log</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <translatorcomment>Screen-reader name of a numbered step of a guide: %1 its number, %2 its title.</translatorcomment>
        <translation>Passo %1: %2</translation>
    </message>
    <message>
        <source>- If Outlook asks whether to save your changes, answer it in Outlook&apos;s window. Cancel keeps Outlook open; &apos;End Outlook now&apos; closes it without saving.</source>
        <translatorcomment>A point under &quot;Good to know&quot;. Cancel and &apos;End Outlook now&apos; are the overlay&apos;s two buttons: use their translations.</translatorcomment>
        <translation>- Se Outlook chiede se salvare le modifiche, rispondi nella finestra di Outlook. Annulla lascia Outlook aperto; «Chiudi Outlook ora» lo chiude senza salvare.</translation>
    </message>
    <message>
        <source>Restart did not help? Open the next steps</source>
        <translatorcomment>A link at the end of the Kelvara Outlook guide; it opens the Next steps window. One line.</translatorcomment>
        <translation>Il riavvio non è servito? Apri i passi successivi</translation>
    </message>
    <message>
        <source>The new Outlook starts in Safe Mode with --safe, which leaves out PST files, S/MIME, offline use and web add-ins. Its add-ins are managed in its own settings.</source>
        <translatorcomment>A paragraph of the Safe Mode guide; keep --safe, PST and S/MIME.</translatorcomment>
        <translation>Il nuovo Outlook si avvia in modalità provvisoria con --safe, senza file PST, S/MIME, uso offline e componenti aggiuntivi web. I suoi componenti si gestiscono nelle sue impostazioni.</translation>
    </message>
    <message>
        <source>Safe Mode did not help? Open the next steps</source>
        <translatorcomment>A link at the end of the Safe Mode guide; it opens the Next steps window. One line.</translatorcomment>
        <translation>La modalità provvisoria non è servita? Apri i passi successivi</translation>
    </message>
    <message>
        <source>Closes this guide and opens the Next steps window</source>
        <translatorcomment>Screen-reader description of the two links to the next steps.</translatorcomment>
        <translation>Chiude questa guida e apre la finestra Passi successivi</translation>
    </message>
    <message>
        <source>tab %1 of %2</source>
        <translatorcomment>Screen-reader description of a guide tab: %1 its position, %2 the number of tabs. Lower case, as screen readers say it after the name.</translatorcomment>
        <translation>scheda %1 di %2</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::MainWindow</name>
    <message>
        <source>%1 logo</source>
        <translatorcomment>Screen-reader name of the header logo; %1 is the product name.</translatorcomment>
        <translation>Logo di %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translatorcomment>Header button, only 88 px wide: one short word.</translatorcomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Opens the How-to-Use guide</source>
        <translatorcomment>Screen-reader description of the Help buttons.</translatorcomment>
        <translation>Apre la guida all&apos;uso</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translatorcomment>Screen-reader name of the version pill; %1 is the version number.</translatorcomment>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translatorcomment>Screen-reader description; %1 is the website address.</translatorcomment>
        <translation>Apre %1 nel browser</translation>
    </message>
    <message>
        <source>What VirusTotal reports about this program; opens its report page</source>
        <translatorcomment>Screen-reader description of the trust badge; VirusTotal is a name.</translatorcomment>
        <translation>Cosa riporta VirusTotal su questo programma; apre il suo rapporto</translation>
    </message>
    <message>
        <source>Made by %1  |  Fix it fast, get back to work.</source>
        <translatorcomment>Footer notice, one line in little space; %1 is the publisher. Keep it short.</translatorcomment>
        <translation>Da %1  |  Risolvi e torna al lavoro.</translation>
    </message>
    <message>
        <source> Bringing stuck Outlook back to life - in a single click.</source>
        <translatorcomment>Tagline under the wordmark, one line; keep the leading space.</translatorcomment>
        <translation> Un Outlook bloccato torna in vita - con un clic.</translation>
    </message>
    <message>
        <source>WHAT YOU GET</source>
        <translatorcomment>Caption in capitals where the script has them.</translatorcomment>
        <translation>COSA OTTIENI</translation>
    </message>
    <message>
        <source>One-Click Recovery</source>
        <translatorcomment>Feature tile title.</translatorcomment>
        <translation>Ripristino con un clic</translation>
    </message>
    <message>
        <source>Force-close a frozen Outlook and start it fresh - no Task Manager needed.</source>
        <translatorcomment>Feature tile text.</translatorcomment>
        <translation>Chiudi un Outlook bloccato e riavvialo, senza Gestione attività.</translation>
    </message>
    <message>
        <source>Add-in Troubleshooting</source>
        <translatorcomment>Feature tile title.</translatorcomment>
        <translation>Problemi dei componenti</translation>
    </message>
    <message>
        <source>Open Outlook in Safe Mode to diagnose misbehaving add-ins and profiles.</source>
        <translatorcomment>Feature tile text.</translatorcomment>
        <translation>Apri Outlook in modalità provvisoria per diagnosticare componenti e profili.</translation>
    </message>
    <message>
        <source>Closes Outlook completely and starts it again with your normal profile.</source>
        <translatorcomment>Card text, wraps at 320 px over at most two or three lines.</translatorcomment>
        <translation>Chiude completamente Outlook e lo riavvia con il profilo normale.</translation>
    </message>
    <message>
        <source>Restart Outlook</source>
        <translatorcomment>The main button; the guide refers to it by this name.</translatorcomment>
        <translation>Riavvia Outlook</translation>
    </message>
    <message>
        <source>Start in Safe Mode</source>
        <translatorcomment>Card title.</translatorcomment>
        <translation>Avvio provvisorio</translation>
    </message>
    <message>
        <source>Launches Outlook with add-ins disabled - perfect for diagnostics.</source>
        <translatorcomment>Card text, wraps at 320 px.</translatorcomment>
        <translation>Avvia Outlook senza componenti aggiuntivi, ideale per la diagnosi.</translation>
    </message>
    <message>
        <source>Start Safe Mode</source>
        <translatorcomment>The second button; the guide refers to it by this name.</translatorcomment>
        <translation>Avvio provvisorio</translation>
    </message>
    <message>
        <source>New here? Take a minute to see how Kelvara Outlook works.</source>
        <translatorcomment>One line beside a button: keep it short.</translatorcomment>
        <translation>Nuovo? Scopri in un minuto come funziona Kelvara Outlook.</translation>
    </message>
    <message>
        <source>The How-to-Use guide walks you through every step, one at a time.</source>
        <translatorcomment>One line beside a button: keep it short.</translatorcomment>
        <translation>La guida ti accompagna passo dopo passo.</translation>
    </message>
    <message>
        <source>Open How-to-Use</source>
        <translatorcomment>Button, 170 px wide: keep it short.</translatorcomment>
        <translation>Apri la guida</translation>
    </message>
    <message>
        <source>Starting Outlook in Safe Mode...</source>
        <translatorcomment>Busy overlay over a 240 px progress bar: no wider than the bar.</translatorcomment>
        <translation>Avvio provvisorio...</translation>
    </message>
    <message>
        <source>Restoring Outlook...</source>
        <translatorcomment>Busy overlay over a 240 px progress bar: no wider than the bar.</translatorcomment>
        <translation>Ripristino di Outlook...</translation>
    </message>
    <message>
        <source>Outlook has been restarted in %1.</source>
        <translatorcomment>Outcome box; %1 is &apos;Safe Mode&apos; or &apos;normal mode&apos; (next two texts).</translatorcomment>
        <translation>Outlook è stato riavviato in %1.</translation>
    </message>
    <message>
        <source>Safe Mode</source>
        <translatorcomment>Fills %1 of &apos;Outlook has been restarted in %1.&apos;</translatorcomment>
        <translation>modalità provvisoria</translation>
    </message>
    <message>
        <source>normal mode</source>
        <translatorcomment>Fills %1 of &apos;Outlook has been restarted in %1.&apos;</translatorcomment>
        <translation>modalità normale</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Make sure Microsoft Outlook is installed.</source>
        <translatorcomment>Failure box.</translatorcomment>
        <translation>Impossibile riavviare Outlook. Verifica che Microsoft Outlook sia installato.</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Outlook could not be closed: close it yourself, or restart Windows, and try again.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Impossibile riavviare Outlook. Outlook non si è chiuso: chiudilo tu o riavvia Windows, poi riprova.</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Outlook runs as administrator: close it yourself, or start Kelvara Outlook as administrator.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Impossibile riavviare Outlook. Outlook è in esecuzione come amministratore: chiudilo tu o avvia Kelvara Outlook come amministratore.</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Outlook was started but did not come up: wait a moment, then start it yourself if it does not appear.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Impossibile riavviare Outlook. Outlook è stato avviato ma non è comparso: attendi un momento, poi avvialo tu se non appare.</translation>
    </message>
    <message>
        <source>Could not restart Outlook. The new Outlook for Windows could not be started: start it yourself from the Start menu.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Impossibile riavviare Outlook. Il nuovo Outlook per Windows non si è avviato: avvialo tu dal menu Start.</translation>
    </message>
    <message>
        <source>Could not restart Outlook. It could not be checked whether Outlook started: look whether its window opened.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Impossibile riavviare Outlook. Non è stato possibile verificare se Outlook è partito: controlla se la sua finestra si è aperta.</translation>
    </message>
    <message>
        <source>Details are in the log file:</source>
        <translatorcomment>Under a failure box&apos;s text; the log file&apos;s path follows on the next line.</translatorcomment>
        <translation>I dettagli sono nel file di log:</translation>
    </message>
    <message>
        <source>Still not working?</source>
        <translatorcomment>Under the box after a second restart within minutes, beside the &quot;Next steps&quot; button.</translatorcomment>
        <translation>Ancora non funziona?</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translatorcomment>Button of the outcome box that opens the Next steps window; short.</translatorcomment>
        <translation>Passi successivi</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::NextStepsDialog</name>
    <message>
        <source>Save a report for your help desk</source>
        <translatorcomment>Button (fixed at 280 px) and the title of the folder dialog; keep it short.</translatorcomment>
        <translation>Salva un report per l&apos;helpdesk</translation>
    </message>
    <message>
        <source>Next steps - %1</source>
        <translatorcomment>Window title; %1 is the product name.</translatorcomment>
        <translation>Passi successivi - %1</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translatorcomment>Hero title, 20 px bold, beside the subtitle.</translatorcomment>
        <translation>Passi successivi</translation>
    </message>
    <message>
        <source>When a restart does not help: what to try next.</source>
        <translatorcomment>Subtitle beside the hero title; short.</translatorcomment>
        <translation>Quando il riavvio non basta: cosa provare dopo.</translation>
    </message>
    <message>
        <source>Steps</source>
        <translatorcomment>Screen-reader name of the scrolling list of steps.</translatorcomment>
        <translation>Passi</translation>
    </message>
    <message>
        <source>Scroll with the arrow and page keys</source>
        <translatorcomment>Screen-reader description of the list of steps.</translatorcomment>
        <translation>Scorri con le frecce e i tasti pagina</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>Screen-reader name of the status line under the steps.</translatorcomment>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Saves one ZIP file with the log and a summary of this computer&apos;s Outlook, for your help desk. Nothing leaves the computer.</source>
        <translatorcomment>Screen-reader description of the report button.</translatorcomment>
        <translation>Salva un file ZIP con il log e un riepilogo dell&apos;Outlook di questo computer, per l&apos;helpdesk. Nulla lascia il computer.</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>Button (fixed at 120 px).</translatorcomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Closes the Next steps window</source>
        <translatorcomment>Screen-reader description of the Close button.</translatorcomment>
        <translation>Chiude la finestra Passi successivi</translation>
    </message>
    <message>
        <source>Neither classic Outlook nor the new Outlook is installed for you on this computer.</source>
        <translatorcomment>Shown instead of the steps.</translatorcomment>
        <translation>Né Outlook classico né il nuovo Outlook sono installati per te su questo computer.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>Screen-reader description of an action button: %1 the step&apos;s title, %2 what the action does.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Go on?</source>
        <translatorcomment>Ends the question asked before an action.</translatorcomment>
        <translation>Continuare?</translation>
    </message>
    <message>
        <source>Working: %1...</source>
        <translatorcomment>Status line while an action runs; %1 the action&apos;s button text.</translatorcomment>
        <translation>In corso: %1...</translation>
    </message>
    <message>
        <source>%1: done.</source>
        <translatorcomment>Status line after an action; %1 the action&apos;s button text.</translatorcomment>
        <translation>%1: fatto.</translation>
    </message>
    <message>
        <source>%1: did not work (%2).</source>
        <translatorcomment>Status line after an action that failed; %1 the action&apos;s button text, %2 the reason.</translatorcomment>
        <translation>%1: non ha funzionato (%2).</translation>
    </message>
    <message>
        <source>Report saved: %1</source>
        <translatorcomment>Status line; %1 the report file&apos;s path.</translatorcomment>
        <translation>Report salvato: %1</translation>
    </message>
    <message>
        <source>The report is saved as %1. Send it to your help desk.</source>
        <translatorcomment>Message box after the report was saved; %1 its path.</translatorcomment>
        <translation>Il report è salvato come %1. Invialo all&apos;helpdesk.</translation>
    </message>
    <message>
        <source>The report could not be saved.</source>
        <translatorcomment>Status line.</translatorcomment>
        <translation>Impossibile salvare il report.</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translatorcomment>Message box; %1 the reason the system gives.</translatorcomment>
        <translation>Impossibile salvare il report: %1</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::Startup</name>
    <message>
        <source>The application could not start.</source>
        <translatorcomment>Start-up failure box, first line.</translatorcomment>
        <translation>Impossibile avviare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Please contact ZORVIK support.</source>
        <translatorcomment>Start-up failure box, last line; ZORVIK is the vendor.</translatorcomment>
        <translation>Contatta l&apos;assistenza ZORVIK.</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::TrustBadge</name>
    <message>
        <source>Trust: status unavailable</source>
        <translatorcomment>Footer badge, little space.</translatorcomment>
        <translation>Affidabilità: n/d</translation>
    </message>
    <message>
        <source>Trust: %1</source>
        <translatorcomment>Footer badge; %1 is the scan service&apos;s own label (English).</translatorcomment>
        <translation>Affidabilità: %1</translation>
    </message>
    <message>
        <source>Trust: %1/%2 - review</source>
        <translatorcomment>Footer badge; %1 clean of %2 scanners.</translatorcomment>
        <translation>Affidabilità: %1/%2 - verifica</translation>
    </message>
    <message>
        <source>Trust: new build, not yet scanned</source>
        <translatorcomment>Footer badge.</translatorcomment>
        <translation>Affidabilità: nuova, non analizzata</translation>
    </message>
    <message>
        <source>Trust score: checking...</source>
        <translatorcomment>Footer badge while the lookup runs.</translatorcomment>
        <translation>Affidabilità: verifica...</translation>
    </message>
</context>
</TS>
