<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
