<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>NextSteps</name>
    <message>
        <source>%1 (%2): %3 ms</source>
        <translatorcomment>A line of the slow add-ins step: %1 the add-in&apos;s name, %2 its ProgID, %3 its load time in milliseconds.</translatorcomment>
        <translation>%1 (%2) : %3 ms</translation>
    </message>
    <message>
        <source>%1: %2 ms</source>
        <translatorcomment>A line of the slow add-ins step: %1 the add-in&apos;s name, %2 its load time in milliseconds.</translatorcomment>
        <translation>%1 : %2 ms</translation>
    </message>
    <message>
        <source>Disabled by Outlook: %1 - %2</source>
        <translatorcomment>%1 an add-in&apos;s name, %2 the reason Outlook gives (in Outlook&apos;s own words).</translatorcomment>
        <translation>Désactivé par Outlook : %1 - %2</translation>
    </message>
    <message>
        <source>Disabled by Outlook: %1</source>
        <translatorcomment>%1 an add-in&apos;s name.</translatorcomment>
        <translation>Désactivé par Outlook : %1</translation>
    </message>
    <message>
        <source>Registered: %1 (%2), LoadBehavior %3</source>
        <translatorcomment>%1 an add-in&apos;s name, %2 HKCU or HKLM, %3 its LoadBehavior number or &quot;not set&quot;. LoadBehavior is the registry value&apos;s name: keep it.</translatorcomment>
        <translation>Inscrit : %1 (%2), LoadBehavior %3</translation>
    </message>
    <message>
        <source>Registered: %1 (%2, 32-bit), LoadBehavior %3</source>
        <translatorcomment>As the line before, for a 32-bit add-in.</translatorcomment>
        <translation>Inscrit : %1 (%2, 32 bits), LoadBehavior %3</translation>
    </message>
    <message>
        <source>%1: Managed by your administrator.</source>
        <translatorcomment>%1 an add-in&apos;s name; a policy of the computer holds it.</translatorcomment>
        <translation>%1 : géré par votre administrateur.</translation>
    </message>
    <message>
        <source>Turn off %1</source>
        <translatorcomment>Button; %1 an add-in&apos;s name.</translatorcomment>
        <translation>Désactiver %1</translation>
    </message>
    <message>
        <source>Outlook will no longer load the add-in %1 when it starts: its LoadBehavior under HKEY_CURRENT_USER\%2 changes from 3 to 2. The old value is kept so you can undo this.</source>
        <translatorcomment>Asked before an add-in is turned off. %1 its name, %2 its registry key; keep LoadBehavior and HKEY_CURRENT_USER as they are.</translatorcomment>
        <translation>Outlook ne chargera plus le complément %1 au démarrage : son LoadBehavior sous HKEY_CURRENT_USER\%2 passe de 3 à 2. L&apos;ancienne valeur est conservée pour que vous puissiez annuler.</translation>
    </message>
    <message>
        <source>Undo: turn %1 on again</source>
        <translatorcomment>Button; %1 an add-in&apos;s name.</translatorcomment>
        <translation>Annuler : réactiver %1</translation>
    </message>
    <message>
        <source>Outlook will load the add-in %1 again when it starts (LoadBehavior back to 3).</source>
        <translatorcomment>Asked before an add-in is turned on again; %1 its name.</translatorcomment>
        <translation>Outlook chargera de nouveau le complément %1 au démarrage (LoadBehavior revient à 3).</translation>
    </message>
    <message>
        <source>Restart Outlook with %1</source>
        <translatorcomment>Button; %1 a command-line switch such as /resetnavpane (keep it as it is).</translatorcomment>
        <translation>Redémarrer Outlook avec %1</translation>
    </message>
    <message>
        <source>The window position Outlook keeps (HKEY_CURRENT_USER\%1, value Frame) is saved and then deleted; Outlook opens on your main screen the next time it starts. You can undo this.</source>
        <translatorcomment>Asked before the window position is deleted; %1 a registry key. Keep Frame and HKEY_CURRENT_USER.</translatorcomment>
        <translation>La position de fenêtre qu&apos;Outlook conserve (HKEY_CURRENT_USER\%1, valeur Frame) est sauvegardée puis supprimée ; Outlook s&apos;ouvrira sur votre écran principal au prochain démarrage. Vous pouvez annuler.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translatorcomment>Office&apos;s version; %1 a version number or &quot;unknown&quot;.</translatorcomment>
        <translation>Version : %1</translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <translatorcomment>Office&apos;s update channel; %1 the channel&apos;s name as Microsoft gives it (English), or &quot;unknown&quot;.</translatorcomment>
        <translation>Canal : %1</translation>
    </message>
    <message>
        <source>Its logs are in %1.</source>
        <translatorcomment>The new Outlook&apos;s log folder; %1 a folder path.</translatorcomment>
        <translation>Ses journaux se trouvent dans %1.</translation>
    </message>
    <message>
        <source>the add-in %1 is managed by your administrator</source>
        <translatorcomment>Why an action did not work, in brackets after &quot;did not work&quot;; lower case start. %1 an add-in&apos;s ProgID.</translatorcomment>
        <translation>le complément %1 est géré par votre administrateur</translation>
    </message>
    <message>
        <source>the add-in %1 no longer loads at start-up</source>
        <translatorcomment>Why an action did not work; %1 an add-in&apos;s ProgID.</translatorcomment>
        <translation>le complément %1 ne se charge plus au démarrage</translation>
    </message>
    <message>
        <source>no old value of the add-in %1 is kept</source>
        <translatorcomment>Why Undo did not work; %1 an add-in&apos;s ProgID.</translatorcomment>
        <translation>aucune ancienne valeur du complément %1 n&apos;est conservée</translation>
    </message>
    <message>
        <source>%1 is not there</source>
        <translatorcomment>Why the update did not start; %1 a program&apos;s path.</translatorcomment>
        <translation>%1 est introuvable</translation>
    </message>
    <message>
        <source>the switch %1 is not offered</source>
        <translatorcomment>Why a restart with a switch did not run; %1 a switch such as /resetnavpane.</translatorcomment>
        <translation>le commutateur %1 n&apos;est pas proposé</translation>
    </message>
    <message>
        <source>Outlook could not be started with %1</source>
        <translatorcomment>Why a restart with a switch did not work; %1 the switch.</translatorcomment>
        <translation>Outlook n&apos;a pas pu démarrer avec %1</translation>
    </message>
    <message>
        <source>not set</source>
        <translatorcomment>Filled into &quot;LoadBehavior %3&quot; when the value is missing.</translatorcomment>
        <translation>non défini</translation>
    </message>
    <message>
        <source>unknown</source>
        <translatorcomment>Filled into &quot;Version: %1&quot; or &quot;Channel: %1&quot;.</translatorcomment>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>the old value could not be kept for Undo</source>
        <translatorcomment>Why an action did not work.</translatorcomment>
        <translation>l&apos;ancienne valeur n&apos;a pas pu être conservée pour l&apos;annulation</translation>
    </message>
    <message>
        <source>Slow add-ins</source>
        <translatorcomment>Step title (bold, one line).</translatorcomment>
        <translation>Compléments lents</translation>
    </message>
    <message>
        <source>Shows which add-ins slow Outlook down or were turned off by Outlook; it only reads and changes nothing.</source>
        <translatorcomment>Step summary, one sentence.</translatorcomment>
        <translation>Montre quels compléments ralentissent Outlook ou ont été désactivés par Outlook ; lit seulement et ne change rien.</translation>
    </message>
    <message>
        <source>Outlook has recorded no add-in load times.</source>
        <translatorcomment>A line of the slow add-ins step.</translatorcomment>
        <translation>Outlook n&apos;a enregistré aucun temps de chargement de complément.</translation>
    </message>
    <message>
        <source>Turn an add-in off</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Désactiver un complément</translation>
    </message>
    <message>
        <source>Stops one of your add-ins from loading when Outlook starts; Outlook starts faster but the add-in&apos;s features are gone until you undo it.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Empêche l&apos;un de vos compléments de se charger au démarrage d&apos;Outlook ; Outlook démarre plus vite, mais les fonctions du complément disparaissent jusqu&apos;à l&apos;annulation.</translation>
    </message>
    <message>
        <source>None of your own add-ins loads when Outlook starts.</source>
        <translatorcomment>A line of the turn-off step.</translatorcomment>
        <translation>Aucun de vos compléments ne se charge au démarrage d&apos;Outlook.</translation>
    </message>
    <message>
        <source>Bring Outlook&apos;s window back on screen</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Ramener la fenêtre d&apos;Outlook à l&apos;écran</translation>
    </message>
    <message>
        <source>Makes Outlook forget where its window was, so that it opens on your main screen; it costs only the window&apos;s size and place.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Fait oublier à Outlook l&apos;emplacement de sa fenêtre, pour qu&apos;elle s&apos;ouvre sur votre écran principal ; seules sa taille et sa place sont perdues.</translation>
    </message>
    <message>
        <source>Bring the window back</source>
        <translatorcomment>Button.</translatorcomment>
        <translation>Ramener la fenêtre</translation>
    </message>
    <message>
        <source>Outlook keeps no window position of its own at the moment.</source>
        <translatorcomment>A line of the window step.</translatorcomment>
        <translation>Outlook ne conserve actuellement aucune position de fenêtre.</translation>
    </message>
    <message>
        <source>Undo: restore the window position</source>
        <translatorcomment>Button.</translatorcomment>
        <translation>Annuler : restaurer la position</translation>
    </message>
    <message>
        <source>The window position saved before is written back.</source>
        <translatorcomment>Asked before Undo of the window step.</translatorcomment>
        <translation>La position de fenêtre sauvegardée est rétablie.</translation>
    </message>
    <message>
        <source>Office updates</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Mises à jour d&apos;Office</translation>
    </message>
    <message>
        <source>Installs Office&apos;s latest fixes through Office&apos;s own update dialog; Office closes its apps only after asking you.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Installe les derniers correctifs d&apos;Office par sa propre fenêtre de mise à jour ; Office ne ferme ses applications qu&apos;après vous avoir demandé.</translation>
    </message>
    <message>
        <source>Update now</source>
        <translatorcomment>Button.</translatorcomment>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Office&apos;s update dialog opens and looks for updates. It asks before it closes any Office app.</source>
        <translatorcomment>Asked before Office&apos;s update starts.</translatorcomment>
        <translation>La fenêtre de mise à jour d&apos;Office s&apos;ouvre et recherche des mises à jour. Elle demande avant de fermer une application Office.</translation>
    </message>
    <message>
        <source>Reset the navigation pane</source>
        <translatorcomment>Step title. Use Outlook&apos;s own name of the navigation pane in your language.</translatorcomment>
        <translation>Réinitialiser le volet de navigation</translation>
    </message>
    <message>
        <source>Fixes a navigation pane that is blank or will not open; your Navigation Pane customisations are removed.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Répare un volet de navigation vide ou qui ne s&apos;ouvre pas ; vos personnalisations du volet sont supprimées.</translation>
    </message>
    <message>
        <source>Outlook is closed the careful way and started again with /resetnavpane. Your Navigation Pane customisations are removed.</source>
        <translatorcomment>Asked before the restart with /resetnavpane (keep the switch).</translatorcomment>
        <translation>Outlook est fermé en douceur puis redémarré avec /resetnavpane. Vos personnalisations du volet de navigation sont supprimées.</translation>
    </message>
    <message>
        <source>Clear reminders that will not go away</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Effacer les rappels qui ne disparaissent pas</translation>
    </message>
    <message>
        <source>Rebuilds Outlook&apos;s reminders from your calendar and tasks; reminders you dismissed may show once more.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Reconstruit les rappels d&apos;Outlook à partir de votre calendrier et de vos tâches ; des rappels ignorés peuvent réapparaître.</translation>
    </message>
    <message>
        <source>Outlook is closed the careful way and started again with /cleanreminders. Its reminders are built again from your calendar and tasks.</source>
        <translatorcomment>Asked before the restart with /cleanreminders (keep the switch).</translatorcomment>
        <translation>Outlook est fermé en douceur puis redémarré avec /cleanreminders. Ses rappels sont reconstruits à partir du calendrier et des tâches.</translation>
    </message>
    <message>
        <source>Repair Office</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Réparer Office</translation>
    </message>
    <message>
        <source>Quick Repair fixes Office&apos;s program files without touching your mail; it needs an administrator.</source>
        <translatorcomment>Step summary. Use Microsoft&apos;s name of Quick Repair in your language.</translatorcomment>
        <translation>La réparation rapide corrige les fichiers d&apos;Office sans toucher à vos e-mails ; elle demande un administrateur.</translation>
    </message>
    <message>
        <source>In Settings, find Microsoft 365 in the list of apps, choose Modify, then Quick Repair.</source>
        <translatorcomment>An instruction. Use the names Windows shows in your language.</translatorcomment>
        <translation>Dans Paramètres, trouvez Microsoft 365 dans la liste des applications, choisissez Modifier, puis Réparation rapide.</translation>
    </message>
    <message>
        <source>Open Settings&apos; apps page</source>
        <translatorcomment>Button; opens the Apps page of Windows Settings.</translatorcomment>
        <translation>Ouvrir les applications</translation>
    </message>
    <message>
        <source>Repair the new Outlook</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Réparer le nouvel Outlook</translation>
    </message>
    <message>
        <source>Repair keeps your data. Reset also exists there, but it deletes the new Outlook&apos;s data and sign-in, so this program never runs it.</source>
        <translatorcomment>Step summary. Repair and Reset are the names of the two buttons in Windows Settings.</translatorcomment>
        <translation>Réparer conserve vos données. Réinitialiser existe aussi, mais efface les données et la connexion du nouvel Outlook ; ce programme ne le lance donc jamais.</translation>
    </message>
    <message>
        <source>In Settings, choose Repair under Reset.</source>
        <translatorcomment>An instruction; Repair and Reset as Windows Settings names them.</translatorcomment>
        <translation>Dans Paramètres, choisissez Réparer sous Réinitialiser.</translation>
    </message>
    <message>
        <source>Open the new Outlook&apos;s settings</source>
        <translatorcomment>Button; opens the new Outlook&apos;s page in Windows Settings.</translatorcomment>
        <translation>Ouvrir les paramètres du nouvel Outlook</translation>
    </message>
    <message>
        <source>The new Outlook&apos;s own diagnostics</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Les diagnostics du nouvel Outlook</translation>
    </message>
    <message>
        <source>The new Outlook collects its own diagnostics for Microsoft&apos;s support; it changes nothing.</source>
        <translatorcomment>Step summary.</translatorcomment>
        <translation>Le nouvel Outlook recueille ses propres diagnostics pour le support Microsoft ; rien n&apos;est modifié.</translation>
    </message>
    <message>
        <source>In the new Outlook: Help, then Collect diagnostics.</source>
        <translatorcomment>An instruction; the menu names as the new Outlook shows them.</translatorcomment>
        <translation>Dans le nouvel Outlook : Aide, puis Collecter les diagnostics.</translation>
    </message>
    <message>
        <source>Outlook keeps no window position</source>
        <translatorcomment>Why an action did not work (after &quot;did not work&quot;).</translatorcomment>
        <translation>Outlook ne conserve aucune position de fenêtre</translation>
    </message>
    <message>
        <source>no window position is kept</source>
        <translatorcomment>Why Undo did not work.</translatorcomment>
        <translation>aucune position de fenêtre n&apos;est conservée</translation>
    </message>
    <message>
        <source>Office&apos;s updates are managed by your administrator</source>
        <translatorcomment>Why the update did not start.</translatorcomment>
        <translation>les mises à jour d&apos;Office sont gérées par votre administrateur</translation>
    </message>
    <message>
        <source>CommonProgramFiles is not set</source>
        <translatorcomment>Why the update did not start; CommonProgramFiles is an environment variable: keep it.</translatorcomment>
        <translation>CommonProgramFiles n&apos;est pas défini</translation>
    </message>
    <message>
        <source>Managed by your administrator.</source>
        <translatorcomment>A line of a step that a policy of the computer holds.</translatorcomment>
        <translation>Géré par votre administrateur.</translation>
    </message>
    <message>
        <source>the action failed</source>
        <translatorcomment>Why an action did not work when nothing more is known.</translatorcomment>
        <translation>l&apos;action a échoué</translation>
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
        <translation>Kelvara Outlook par ZORVIK</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::BusyOverlay</name>
    <message>
        <source>Working...</source>
        <translatorcomment>Busy overlay while no more precise text is given.</translatorcomment>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translatorcomment>Screen-reader name of the busy progress bar.</translatorcomment>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Unsaved changes in Outlook are lost.</source>
        <translatorcomment>Said with the button that ends Outlook at once; also shown under the two choices.</translatorcomment>
        <translation>Les modifications non enregistrées dans Outlook sont perdues.</translation>
    </message>
    <message>
        <source>End Outlook now</source>
        <translatorcomment>Button while Outlook waits for an answer; ends Outlook at once. Short: one line, about 150 px.</translatorcomment>
        <translation>Arrêter Outlook</translation>
    </message>
    <message>
        <source>Ends Outlook at once. %1</source>
        <translatorcomment>Screen-reader description of the &quot;End Outlook now&quot; button; %1 is &quot;Unsaved changes in Outlook are lost.&quot;</translatorcomment>
        <translation>Arrête Outlook immédiatement. %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translatorcomment>Button beside &quot;End Outlook now&quot;: stops the restart. Fixed width of 110 px: keep it very short.</translatorcomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stops the restart and leaves Outlook as it is</source>
        <translatorcomment>Screen-reader description of the Cancel button.</translatorcomment>
        <translation>Arrête le redémarrage et laisse Outlook tel quel</translation>
    </message>
    <message>
        <source>Outlook is ended in %1 s if it does not close.</source>
        <translatorcomment>Countdown under the choices; %1 is the number of seconds left, &quot;s&quot; the unit.</translatorcomment>
        <translation>Outlook sera arrêté dans %1 s s&apos;il ne se ferme pas.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translatorcomment>Hint under the two choices: %1 is the button &quot;End Outlook now&quot;, %2 &quot;Unsaved changes in Outlook are lost.&quot; Use your language&apos;s quotation marks.</translatorcomment>
        <translation>« %1 » : %2</translation>
    </message>
    <message>
        <source>Asking Outlook to close…</source>
        <translatorcomment>Status line of the busy overlay while Outlook is asked to close. Keep the ellipsis character.</translatorcomment>
        <translation>Demande de fermeture à Outlook…</translation>
    </message>
    <message>
        <source>Outlook is asking you something. Answer it in Outlook&apos;s window.</source>
        <translatorcomment>Status line while Outlook shows its own question (for instance whether to save changes).</translatorcomment>
        <translation>Outlook vous pose une question. Répondez dans la fenêtre d&apos;Outlook.</translation>
    </message>
    <message>
        <source>Ending Outlook…</source>
        <translatorcomment>Status line while Outlook is ended by force.</translatorcomment>
        <translation>Arrêt d&apos;Outlook…</translation>
    </message>
    <message>
        <source>Starting Outlook…</source>
        <translatorcomment>Status line while Outlook is started.</translatorcomment>
        <translation>Démarrage d&apos;Outlook…</translation>
    </message>
    <message>
        <source>Starting Outlook in Safe Mode…</source>
        <translatorcomment>Status line while Outlook is started in Safe Mode (use Outlook&apos;s own name for Safe Mode).</translatorcomment>
        <translation>Démarrage d&apos;Outlook en mode sans échec…</translation>
    </message>
    <message>
        <source>Checking that Outlook started…</source>
        <translatorcomment>Status line while the program checks that Outlook came up.</translatorcomment>
        <translation>Vérification du démarrage d&apos;Outlook…</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::HelpDialog</name>
    <message>
        <source>Safe Mode</source>
        <translatorcomment>Tab name. Use the name Microsoft Outlook uses for /safe in your language.</translatorcomment>
        <translation>Mode sans échec</translation>
    </message>
    <message>
        <source>Support</source>
        <translatorcomment>Tab name.</translatorcomment>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>How to Use - %1</source>
        <translatorcomment>Window title; %1 is the product name.</translatorcomment>
        <translation>Mode d&apos;emploi - %1</translation>
    </message>
    <message>
        <source>How to Use Kelvara Outlook</source>
        <translatorcomment>Hero title of the guide; one line at 20 px bold, beside the subtitle. Keep it short.</translatorcomment>
        <translation>Utiliser Kelvara Outlook</translation>
    </message>
    <message>
        <source>Restarts and support, step by step.</source>
        <translatorcomment>Subtitle beside the hero title; short.</translatorcomment>
        <translation>Redémarrage et aide, pas à pas.</translation>
    </message>
    <message>
        <source>Guides</source>
        <translatorcomment>Screen-reader name of the tab view.</translatorcomment>
        <translation>Guides</translation>
    </message>
    <message>
        <source>How to restart Outlook, start it in Safe Mode, and reach support</source>
        <translatorcomment>Screen-reader description of the tab view.</translatorcomment>
        <translation>Redémarrer Outlook, le démarrer en mode sans échec et contacter l&apos;assistance</translation>
    </message>
    <message>
        <source>Guide tabs</source>
        <translatorcomment>Screen-reader name of the tab bar.</translatorcomment>
        <translation>Onglets des guides</translation>
    </message>
    <message>
        <source>Choose a guide with the left and right arrow keys</source>
        <translatorcomment>Screen-reader hint for the tab bar.</translatorcomment>
        <translation>Choisissez un guide avec les flèches gauche et droite</translation>
    </message>
    <message>
        <source>When and how to restart Outlook</source>
        <translatorcomment>Tooltip of the first tab.</translatorcomment>
        <translation>Quand et comment redémarrer Outlook</translation>
    </message>
    <message>
        <source>When and how to start Outlook in Safe Mode</source>
        <translatorcomment>Tooltip of the second tab.</translatorcomment>
        <translation>Quand et comment démarrer Outlook en mode sans échec</translation>
    </message>
    <message>
        <source>How to reach support, and where the log is</source>
        <translatorcomment>Tooltip of the third tab.</translatorcomment>
        <translation>Contacter l&apos;assistance et trouver le journal</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translatorcomment>Button, 190 px wide; %1 is the website without https:// (www.zorvik.com). Keep it very short.</translatorcomment>
        <translation>Aller sur %1</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translatorcomment>Screen-reader description; %1 is the website address.</translatorcomment>
        <translation>Ouvre %1 dans votre navigateur</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>Button, 120 px wide.</translatorcomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes the How to Use window</source>
        <translatorcomment>Screen-reader description of the Close button.</translatorcomment>
        <translation>Ferme la fenêtre du mode d&apos;emploi</translation>
    </message>
    <message>
        <source>%1 guide</source>
        <translatorcomment>Screen-reader name of a guide&apos;s scrolling card; %1 is the tab&apos;s name.</translatorcomment>
        <translation>Guide %1</translation>
    </message>
    <message>
        <source>Scroll with the arrow and page keys</source>
        <translatorcomment>Screen-reader hint.</translatorcomment>
        <translation>Faites défiler avec les flèches et les touches Page</translation>
    </message>
    <message>
        <source>When to use &apos;Restart Outlook&apos;</source>
        <translatorcomment>Heading. &apos;Restart Outlook&apos; is the main window&apos;s button: use the same translation.</translatorcomment>
        <translation>Quand utiliser « Redémarrer Outlook »</translation>
    </message>
    <message>
        <source>Use this when Outlook is frozen, hung, slow to respond, refusing to send/receive, or stuck on the splash screen.</source>
        <translation>À utiliser quand Outlook est figé, ne répond plus, est lent, refuse d&apos;envoyer ou de recevoir, ou reste bloqué sur l&apos;écran de démarrage.</translation>
    </message>
    <message>
        <source>Click &apos;Restart Outlook&apos;</source>
        <translatorcomment>Step title; same button name as in the main window.</translatorcomment>
        <translation>Cliquez sur « Redémarrer Outlook »</translation>
    </message>
    <message>
        <source>The app force-closes any running Outlook process safely.</source>
        <translation>L&apos;application ferme de force, en toute sécurité, tout Outlook en cours.</translation>
    </message>
    <message>
        <source>Wait a second</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Patientez un instant</translation>
    </message>
    <message>
        <source>A progress indicator appears while Outlook is being closed and reopened.</source>
        <translation>Un indicateur de progression s&apos;affiche pendant la fermeture et la réouverture d&apos;Outlook.</translation>
    </message>
    <message>
        <source>Outlook launches fresh</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Outlook redémarre à neuf</translation>
    </message>
    <message>
        <source>Outlook starts again with your default profile - just like a normal launch.</source>
        <translation>Outlook redémarre avec votre profil par défaut, comme un lancement normal.</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>Bon à savoir</translation>
    </message>
    <message>
        <source>- Unsent emails in the Outbox are preserved.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;.</translatorcomment>
        <translation>- Les e-mails non envoyés de la boîte d&apos;envoi sont conservés.</translation>
    </message>
    <message>
        <source>- Your PST/OST data files are not touched.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;. PST/OST are file types, not translated.</translatorcomment>
        <translation>- Vos fichiers de données PST/OST ne sont pas modifiés.</translation>
    </message>
    <message>
        <source>- If Outlook is already closed, this will simply open it.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;.</translatorcomment>
        <translation>- Si Outlook est déjà fermé, il est simplement ouvert.</translation>
    </message>
    <message>
        <source>When to use &apos;Start Safe Mode&apos;</source>
        <translatorcomment>Heading; &apos;Start Safe Mode&apos; is the main window&apos;s button: same translation.</translatorcomment>
        <translation>Quand utiliser « Mode sans échec »</translation>
    </message>
    <message>
        <source>Safe Mode launches Outlook with all add-ins disabled. Use it when Outlook crashes immediately on launch, behaves strangely, or you suspect a broken add-in.</source>
        <translation>Le mode sans échec démarre Outlook sans aucun complément. Utilisez-le si Outlook plante dès le démarrage, se comporte bizarrement ou si vous soupçonnez un complément défectueux.</translation>
    </message>
    <message>
        <source>Click &apos;Start Safe Mode&apos;</source>
        <translatorcomment>Step title; same button name as in the main window.</translatorcomment>
        <translation>Cliquez sur « Mode sans échec »</translation>
    </message>
    <message>
        <source>Any running Outlook is closed first, then relaunched with the /safe switch.</source>
        <translatorcomment>/safe is Outlook&apos;s command-line switch: keep it.</translatorcomment>
        <translation>Tout Outlook en cours est d&apos;abord fermé, puis relancé avec l&apos;option /safe.</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Diagnostiquer</translation>
    </message>
    <message>
        <source>If Outlook works fine in Safe Mode, an add-in is the culprit. Disable add-ins one by one to find the offender (File &gt; Options &gt; Add-ins).</source>
        <translatorcomment>The menu path is Outlook&apos;s own: use Outlook&apos;s names in your language.</translatorcomment>
        <translation>Si Outlook fonctionne en mode sans échec, un complément est en cause. Désactivez-les un par un pour le trouver (Fichier &gt; Options &gt; Compléments).</translation>
    </message>
    <message>
        <source>Return to normal</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Revenir à la normale</translation>
    </message>
    <message>
        <source>Close Outlook and use &apos;Restart Outlook&apos; to resume normal mode.</source>
        <translatorcomment>Same button name as in the main window.</translatorcomment>
        <translation>Fermez Outlook et utilisez « Redémarrer Outlook » pour revenir au mode normal.</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>Besoin d&apos;aide ?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>Screen-reader name of a contact row: %1 the row&apos;s key (Email), %2 its value. Keep both.</translatorcomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translatorcomment>Screen-reader description of a link; %1 is the address.</translatorcomment>
        <translation>Ouvre %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translatorcomment>Contact row key, 110 px wide at small bold.</translatorcomment>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Website</source>
        <translatorcomment>Contact row key, 110 px wide.</translatorcomment>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Hours</source>
        <translatorcomment>Contact row key, 110 px wide: the support&apos;s opening hours.</translatorcomment>
        <translation>Horaires</translation>
    </message>
    <message>
        <source>Mon - Sat, 10:00 - 18:00 IST</source>
        <translatorcomment>Support hours; IST is India Standard Time: keep it and the times.</translatorcomment>
        <translation>Lun - sam, 10:00 - 18:00 IST</translation>
    </message>
    <message>
        <source>Frequently asked</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>Questions fréquentes</translation>
    </message>
    <message>
        <source>Q. Where are my logs?</source>
        <translatorcomment>Keep a short question prefix like &apos;Q.&apos;.</translatorcomment>
        <translation>Q. Où sont mes journaux ?</translation>
    </message>
    <message>
        <source>A. %LOCALAPPDATA%\ZORVIK\KelvaraOutlook\app.log</source>
        <translatorcomment>Keep the path exactly; translate only the answer prefix &apos;A.&apos;.</translatorcomment>
        <translation>R. %LOCALAPPDATA%\ZORVIK\KelvaraOutlook\app.log</translation>
    </message>
    <message>
        <source>Step %1: %2</source>
        <translatorcomment>Screen-reader name of a numbered step of a guide: %1 its number, %2 its title.</translatorcomment>
        <translation>Étape %1 : %2</translation>
    </message>
    <message>
        <source>- If Outlook asks whether to save your changes, answer it in Outlook&apos;s window. Cancel keeps Outlook open; &apos;End Outlook now&apos; closes it without saving.</source>
        <translatorcomment>A point under &quot;Good to know&quot;. Cancel and &apos;End Outlook now&apos; are the overlay&apos;s two buttons: use their translations.</translatorcomment>
        <translation>- Si Outlook demande s&apos;il faut enregistrer vos modifications, répondez dans la fenêtre d&apos;Outlook. Annuler laisse Outlook ouvert ; « Arrêter Outlook » le ferme sans enregistrer.</translation>
    </message>
    <message>
        <source>Restart did not help? Open the next steps</source>
        <translatorcomment>A link at the end of the Kelvara Outlook guide; it opens the Next steps window. One line.</translatorcomment>
        <translation>Le redémarrage n&apos;a pas suffi ? Voir les étapes suivantes</translation>
    </message>
    <message>
        <source>The new Outlook starts in Safe Mode with --safe, which leaves out PST files, S/MIME, offline use and web add-ins. Its add-ins are managed in its own settings.</source>
        <translatorcomment>A paragraph of the Safe Mode guide; keep --safe, PST and S/MIME.</translatorcomment>
        <translation>Le nouvel Outlook démarre en mode sans échec avec --safe, sans fichiers PST, S/MIME, usage hors connexion ni compléments web. Ses compléments se gèrent dans ses propres paramètres.</translation>
    </message>
    <message>
        <source>Safe Mode did not help? Open the next steps</source>
        <translatorcomment>A link at the end of the Safe Mode guide; it opens the Next steps window. One line.</translatorcomment>
        <translation>Le mode sans échec n&apos;a pas suffi ? Voir les étapes suivantes</translation>
    </message>
    <message>
        <source>Closes this guide and opens the Next steps window</source>
        <translatorcomment>Screen-reader description of the two links to the next steps.</translatorcomment>
        <translation>Ferme ce guide et ouvre la fenêtre Étapes suivantes</translation>
    </message>
    <message>
        <source>tab %1 of %2</source>
        <translatorcomment>Screen-reader description of a guide tab: %1 its position, %2 the number of tabs. Lower case, as screen readers say it after the name.</translatorcomment>
        <translation>onglet %1 sur %2</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::MainWindow</name>
    <message>
        <source>%1 logo</source>
        <translatorcomment>Screen-reader name of the header logo; %1 is the product name.</translatorcomment>
        <translation>Logo %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translatorcomment>Header button, only 88 px wide: one short word.</translatorcomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Opens the How-to-Use guide</source>
        <translatorcomment>Screen-reader description of the Help buttons.</translatorcomment>
        <translation>Ouvre le mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translatorcomment>Screen-reader name of the version pill; %1 is the version number.</translatorcomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translatorcomment>Screen-reader description; %1 is the website address.</translatorcomment>
        <translation>Ouvre %1 dans votre navigateur</translation>
    </message>
    <message>
        <source>What VirusTotal reports about this program; opens its report page</source>
        <translatorcomment>Screen-reader description of the trust badge; VirusTotal is a name.</translatorcomment>
        <translation>Ce que VirusTotal indique sur ce programme ; ouvre son rapport</translation>
    </message>
    <message>
        <source>Made by %1  |  Fix it fast, get back to work.</source>
        <translatorcomment>Footer notice, one line in little space; %1 is the publisher. Keep it short.</translatorcomment>
        <translation>Par %1  |  Réparez vite, au travail.</translation>
    </message>
    <message>
        <source> Bringing stuck Outlook back to life - in a single click.</source>
        <translatorcomment>Tagline under the wordmark, one line; keep the leading space.</translatorcomment>
        <translation> Un Outlook bloqué revit - en un seul clic.</translation>
    </message>
    <message>
        <source>WHAT YOU GET</source>
        <translatorcomment>Caption in capitals where the script has them.</translatorcomment>
        <translation>CE QUE VOUS OBTENEZ</translation>
    </message>
    <message>
        <source>One-Click Recovery</source>
        <translatorcomment>Feature tile title.</translatorcomment>
        <translation>Récupération en un clic</translation>
    </message>
    <message>
        <source>Force-close a frozen Outlook and start it fresh - no Task Manager needed.</source>
        <translatorcomment>Feature tile text.</translatorcomment>
        <translation>Fermez de force un Outlook figé et relancez-le, sans Gestionnaire des tâches.</translation>
    </message>
    <message>
        <source>Add-in Troubleshooting</source>
        <translatorcomment>Feature tile title.</translatorcomment>
        <translation>Dépannage des compléments</translation>
    </message>
    <message>
        <source>Open Outlook in Safe Mode to diagnose misbehaving add-ins and profiles.</source>
        <translatorcomment>Feature tile text.</translatorcomment>
        <translation>Ouvrez Outlook en mode sans échec pour diagnostiquer compléments et profils.</translation>
    </message>
    <message>
        <source>Closes Outlook completely and starts it again with your normal profile.</source>
        <translatorcomment>Card text, wraps at 320 px over at most two or three lines.</translatorcomment>
        <translation>Ferme complètement Outlook et le relance avec votre profil habituel.</translation>
    </message>
    <message>
        <source>Restart Outlook</source>
        <translatorcomment>The main button; the guide refers to it by this name.</translatorcomment>
        <translation>Redémarrer Outlook</translation>
    </message>
    <message>
        <source>Start in Safe Mode</source>
        <translatorcomment>Card title.</translatorcomment>
        <translation>Démarrage sans échec</translation>
    </message>
    <message>
        <source>Launches Outlook with add-ins disabled - perfect for diagnostics.</source>
        <translatorcomment>Card text, wraps at 320 px.</translatorcomment>
        <translation>Lance Outlook sans compléments, idéal pour le diagnostic.</translation>
    </message>
    <message>
        <source>Start Safe Mode</source>
        <translatorcomment>The second button; the guide refers to it by this name.</translatorcomment>
        <translation>Mode sans échec</translation>
    </message>
    <message>
        <source>New here? Take a minute to see how Kelvara Outlook works.</source>
        <translatorcomment>One line beside a button: keep it short.</translatorcomment>
        <translation>Nouveau ? Découvrez en une minute Kelvara Outlook.</translation>
    </message>
    <message>
        <source>The How-to-Use guide walks you through every step, one at a time.</source>
        <translatorcomment>One line beside a button: keep it short.</translatorcomment>
        <translation>Le mode d&apos;emploi vous guide pas à pas.</translation>
    </message>
    <message>
        <source>Open How-to-Use</source>
        <translatorcomment>Button, 170 px wide: keep it short.</translatorcomment>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Starting Outlook in Safe Mode...</source>
        <translatorcomment>Busy overlay over a 240 px progress bar: no wider than the bar.</translatorcomment>
        <translation>Démarrage sans échec...</translation>
    </message>
    <message>
        <source>Restoring Outlook...</source>
        <translatorcomment>Busy overlay over a 240 px progress bar: no wider than the bar.</translatorcomment>
        <translation>Rétablissement d&apos;Outlook...</translation>
    </message>
    <message>
        <source>Outlook has been restarted in %1.</source>
        <translatorcomment>Outcome box; %1 is &apos;Safe Mode&apos; or &apos;normal mode&apos; (next two texts).</translatorcomment>
        <translation>Outlook a été redémarré en %1.</translation>
    </message>
    <message>
        <source>Safe Mode</source>
        <translatorcomment>Fills %1 of &apos;Outlook has been restarted in %1.&apos;</translatorcomment>
        <translation>mode sans échec</translation>
    </message>
    <message>
        <source>normal mode</source>
        <translatorcomment>Fills %1 of &apos;Outlook has been restarted in %1.&apos;</translatorcomment>
        <translation>mode normal</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Make sure Microsoft Outlook is installed.</source>
        <translatorcomment>Failure box.</translatorcomment>
        <translation>Impossible de redémarrer Outlook. Vérifiez que Microsoft Outlook est installé.</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Outlook could not be closed: close it yourself, or restart Windows, and try again.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Impossible de redémarrer Outlook. Outlook n&apos;a pas pu être fermé : fermez-le vous-même ou redémarrez Windows, puis réessayez.</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Outlook runs as administrator: close it yourself, or start Kelvara Outlook as administrator.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Impossible de redémarrer Outlook. Outlook s&apos;exécute en tant qu&apos;administrateur : fermez-le vous-même ou lancez Kelvara Outlook en tant qu&apos;administrateur.</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Outlook was started but did not come up: wait a moment, then start it yourself if it does not appear.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Impossible de redémarrer Outlook. Outlook a été lancé mais ne s&apos;est pas affiché : patientez un instant, puis lancez-le vous-même s&apos;il n&apos;apparaît pas.</translation>
    </message>
    <message>
        <source>Could not restart Outlook. The new Outlook for Windows could not be started: start it yourself from the Start menu.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Impossible de redémarrer Outlook. Le nouvel Outlook pour Windows n&apos;a pas pu démarrer : lancez-le vous-même depuis le menu Démarrer.</translation>
    </message>
    <message>
        <source>Could not restart Outlook. It could not be checked whether Outlook started: look whether its window opened.</source>
        <translatorcomment>A failure box after a restart; the first sentence is the same in every failure box.</translatorcomment>
        <translation>Impossible de redémarrer Outlook. Impossible de vérifier si Outlook a démarré : regardez si sa fenêtre s&apos;est ouverte.</translation>
    </message>
    <message>
        <source>Details are in the log file:</source>
        <translatorcomment>Under a failure box&apos;s text; the log file&apos;s path follows on the next line.</translatorcomment>
        <translation>Les détails figurent dans le fichier journal :</translation>
    </message>
    <message>
        <source>Still not working?</source>
        <translatorcomment>Under the box after a second restart within minutes, beside the &quot;Next steps&quot; button.</translatorcomment>
        <translation>Toujours un problème ?</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translatorcomment>Button of the outcome box that opens the Next steps window; short.</translatorcomment>
        <translation>Étapes suivantes</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::NextStepsDialog</name>
    <message>
        <source>Save a report for your help desk</source>
        <translatorcomment>Button (fixed at 280 px) and the title of the folder dialog; keep it short.</translatorcomment>
        <translation>Enregistrer un rapport pour le support</translation>
    </message>
    <message>
        <source>Next steps - %1</source>
        <translatorcomment>Window title; %1 is the product name.</translatorcomment>
        <translation>Étapes suivantes - %1</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translatorcomment>Hero title, 20 px bold, beside the subtitle.</translatorcomment>
        <translation>Étapes suivantes</translation>
    </message>
    <message>
        <source>When a restart does not help: what to try next.</source>
        <translatorcomment>Subtitle beside the hero title; short.</translatorcomment>
        <translation>Quand un redémarrage ne suffit pas : que tenter ensuite.</translation>
    </message>
    <message>
        <source>Steps</source>
        <translatorcomment>Screen-reader name of the scrolling list of steps.</translatorcomment>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Scroll with the arrow and page keys</source>
        <translatorcomment>Screen-reader description of the list of steps.</translatorcomment>
        <translation>Faites défiler avec les flèches et les touches Page</translation>
    </message>
    <message>
        <source>Status</source>
        <translatorcomment>Screen-reader name of the status line under the steps.</translatorcomment>
        <translation>État</translation>
    </message>
    <message>
        <source>Saves one ZIP file with the log and a summary of this computer&apos;s Outlook, for your help desk. Nothing leaves the computer.</source>
        <translatorcomment>Screen-reader description of the report button.</translatorcomment>
        <translation>Enregistre un fichier ZIP avec le journal et un résumé de l&apos;Outlook de cet ordinateur, pour votre support. Rien ne quitte l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>Button (fixed at 120 px).</translatorcomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes the Next steps window</source>
        <translatorcomment>Screen-reader description of the Close button.</translatorcomment>
        <translation>Ferme la fenêtre Étapes suivantes</translation>
    </message>
    <message>
        <source>Neither classic Outlook nor the new Outlook is installed for you on this computer.</source>
        <translatorcomment>Shown instead of the steps.</translatorcomment>
        <translation>Ni Outlook classique ni le nouvel Outlook ne sont installés pour vous sur cet ordinateur.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>Screen-reader description of an action button: %1 the step&apos;s title, %2 what the action does.</translatorcomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Go on?</source>
        <translatorcomment>Ends the question asked before an action.</translatorcomment>
        <translation>Continuer ?</translation>
    </message>
    <message>
        <source>Working: %1...</source>
        <translatorcomment>Status line while an action runs; %1 the action&apos;s button text.</translatorcomment>
        <translation>En cours : %1...</translation>
    </message>
    <message>
        <source>%1: done.</source>
        <translatorcomment>Status line after an action; %1 the action&apos;s button text.</translatorcomment>
        <translation>%1 : terminé.</translation>
    </message>
    <message>
        <source>%1: did not work (%2).</source>
        <translatorcomment>Status line after an action that failed; %1 the action&apos;s button text, %2 the reason.</translatorcomment>
        <translation>%1 : n&apos;a pas fonctionné (%2).</translation>
    </message>
    <message>
        <source>Report saved: %1</source>
        <translatorcomment>Status line; %1 the report file&apos;s path.</translatorcomment>
        <translation>Rapport enregistré : %1</translation>
    </message>
    <message>
        <source>The report is saved as %1. Send it to your help desk.</source>
        <translatorcomment>Message box after the report was saved; %1 its path.</translatorcomment>
        <translation>Le rapport est enregistré sous %1. Envoyez-le à votre support.</translation>
    </message>
    <message>
        <source>The report could not be saved.</source>
        <translatorcomment>Status line.</translatorcomment>
        <translation>Le rapport n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The report could not be saved: %1</source>
        <translatorcomment>Message box; %1 the reason the system gives.</translatorcomment>
        <translation>Le rapport n&apos;a pas pu être enregistré : %1</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::Startup</name>
    <message>
        <source>The application could not start.</source>
        <translatorcomment>Start-up failure box, first line.</translatorcomment>
        <translation>L&apos;application n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Please contact ZORVIK support.</source>
        <translatorcomment>Start-up failure box, last line; ZORVIK is the vendor.</translatorcomment>
        <translation>Veuillez contacter l&apos;assistance ZORVIK.</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::TrustBadge</name>
    <message>
        <source>Trust: status unavailable</source>
        <translatorcomment>Footer badge, little space.</translatorcomment>
        <translation>Confiance : indisponible</translation>
    </message>
    <message>
        <source>Trust: %1</source>
        <translatorcomment>Footer badge; %1 is the scan service&apos;s own label (English).</translatorcomment>
        <translation>Confiance : %1</translation>
    </message>
    <message>
        <source>Trust: %1/%2 - review</source>
        <translatorcomment>Footer badge; %1 clean of %2 scanners.</translatorcomment>
        <translation>Confiance : %1/%2 - à vérifier</translation>
    </message>
    <message>
        <source>Trust: new build, not yet scanned</source>
        <translatorcomment>Footer badge.</translatorcomment>
        <translation>Confiance : nouvelle version, non analysée</translation>
    </message>
    <message>
        <source>Trust score: checking...</source>
        <translatorcomment>Footer badge while the lookup runs.</translatorcomment>
        <translation>Confiance : vérification...</translation>
    </message>
</context>
</TS>
