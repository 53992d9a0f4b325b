<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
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
        <translation>Kelvara Outlook van ZORVIK</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::BusyOverlay</name>
    <message>
        <source>Working...</source>
        <translatorcomment>Busy overlay while no more precise text is given.</translatorcomment>
        <translation>Bezig...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translatorcomment>Screen-reader name of the busy progress bar.</translatorcomment>
        <translation>Voortgang</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::HelpDialog</name>
    <message>
        <source>Safe Mode</source>
        <translatorcomment>Tab name. Use the name Microsoft Outlook uses for /safe in your language.</translatorcomment>
        <translation>Veilige modus</translation>
    </message>
    <message>
        <source>Support</source>
        <translatorcomment>Tab name.</translatorcomment>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>How to Use - %1</source>
        <translatorcomment>Window title; %1 is the product name.</translatorcomment>
        <translation>Handleiding - %1</translation>
    </message>
    <message>
        <source>How to Use Kelvara Outlook</source>
        <translatorcomment>Hero title of the guide; one line at 20 px bold, beside the subtitle. Keep it short.</translatorcomment>
        <translation>Kelvara Outlook gebruiken</translation>
    </message>
    <message>
        <source>Restarts and support, step by step.</source>
        <translatorcomment>Subtitle beside the hero title; short.</translatorcomment>
        <translation>Herstarten en hulp, stap voor stap.</translation>
    </message>
    <message>
        <source>Guides</source>
        <translatorcomment>Screen-reader name of the tab view.</translatorcomment>
        <translation>Handleidingen</translation>
    </message>
    <message>
        <source>How to restart Outlook, start it in Safe Mode, and reach support</source>
        <translatorcomment>Screen-reader description of the tab view.</translatorcomment>
        <translation>Outlook herstarten, in veilige modus starten en ondersteuning bereiken</translation>
    </message>
    <message>
        <source>Guide tabs</source>
        <translatorcomment>Screen-reader name of the tab bar.</translatorcomment>
        <translation>Tabbladen</translation>
    </message>
    <message>
        <source>Choose a guide with the left and right arrow keys</source>
        <translatorcomment>Screen-reader hint for the tab bar.</translatorcomment>
        <translation>Kies een handleiding met de pijltjestoetsen links en rechts</translation>
    </message>
    <message>
        <source>When and how to restart Outlook</source>
        <translatorcomment>Tooltip of the first tab.</translatorcomment>
        <translation>Wanneer en hoe u Outlook herstart</translation>
    </message>
    <message>
        <source>When and how to start Outlook in Safe Mode</source>
        <translatorcomment>Tooltip of the second tab.</translatorcomment>
        <translation>Wanneer en hoe u Outlook in veilige modus start</translation>
    </message>
    <message>
        <source>How to reach support, and where the log is</source>
        <translatorcomment>Tooltip of the third tab.</translatorcomment>
        <translation>Ondersteuning bereiken en het logboek vinden</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translatorcomment>Button, 190 px wide; %1 is the website without https:// (www.zorvik.com). Keep it very short.</translatorcomment>
        <translation>Naar %1</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translatorcomment>Screen-reader description; %1 is the website address.</translatorcomment>
        <translation>Opent %1 in uw webbrowser</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>Button, 120 px wide.</translatorcomment>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Closes the How to Use window</source>
        <translatorcomment>Screen-reader description of the Close button.</translatorcomment>
        <translation>Sluit het venster met de handleiding</translation>
    </message>
    <message>
        <source>%1 guide</source>
        <translatorcomment>Screen-reader name of a guide&apos;s scrolling card; %1 is the tab&apos;s name.</translatorcomment>
        <translation>Handleiding %1</translation>
    </message>
    <message>
        <source>Scroll with the arrow and page keys</source>
        <translatorcomment>Screen-reader hint.</translatorcomment>
        <translation>Scroll met de pijl- en Page-toetsen</translation>
    </message>
    <message>
        <source>When to use &apos;Restart Outlook&apos;</source>
        <translatorcomment>Heading. &apos;Restart Outlook&apos; is the main window&apos;s button: use the same translation.</translatorcomment>
        <translation>Wanneer &apos;Outlook herstarten&apos;?</translation>
    </message>
    <message>
        <source>Use this when Outlook is frozen, hung, slow to respond, refusing to send/receive, or stuck on the splash screen.</source>
        <translation>Gebruik dit als Outlook vastloopt, traag reageert, niet wil verzenden of ontvangen, of op het opstartscherm blijft hangen.</translation>
    </message>
    <message>
        <source>Click &apos;Restart Outlook&apos;</source>
        <translatorcomment>Step title; same button name as in the main window.</translatorcomment>
        <translation>Klik op &apos;Outlook herstarten&apos;</translation>
    </message>
    <message>
        <source>The app force-closes any running Outlook process safely.</source>
        <translation>De app sluit elk actief Outlook-proces veilig af.</translation>
    </message>
    <message>
        <source>Wait a second</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Even wachten</translation>
    </message>
    <message>
        <source>A progress indicator appears while Outlook is being closed and reopened.</source>
        <translation>Er verschijnt een voortgangsindicator terwijl Outlook wordt gesloten en heropend.</translation>
    </message>
    <message>
        <source>Outlook launches fresh</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Outlook start opnieuw</translation>
    </message>
    <message>
        <source>Outlook starts again with your default profile - just like a normal launch.</source>
        <translation>Outlook start opnieuw met uw standaardprofiel - net als een normale start.</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>Goed om te weten</translation>
    </message>
    <message>
        <source>- Unsent emails in the Outbox are preserved.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;.</translatorcomment>
        <translation>- Niet-verzonden e-mails in het Postvak UIT blijven bewaard.</translation>
    </message>
    <message>
        <source>- Your PST/OST data files are not touched.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;. PST/OST are file types, not translated.</translatorcomment>
        <translation>- Uw PST/OST-gegevensbestanden blijven onaangeroerd.</translation>
    </message>
    <message>
        <source>- If Outlook is already closed, this will simply open it.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;.</translatorcomment>
        <translation>- Is Outlook al gesloten, dan wordt het gewoon geopend.</translation>
    </message>
    <message>
        <source>When to use &apos;Start Safe Mode&apos;</source>
        <translatorcomment>Heading; &apos;Start Safe Mode&apos; is the main window&apos;s button: same translation.</translatorcomment>
        <translation>Wanneer &apos;Veilig starten&apos;?</translation>
    </message>
    <message>
        <source>Safe Mode launches Outlook with all add-ins disabled. Use it when Outlook crashes immediately on launch, behaves strangely, or you suspect a broken add-in.</source>
        <translation>Veilige modus start Outlook met alle invoegtoepassingen uitgeschakeld. Gebruik het als Outlook direct bij het starten crasht, vreemd doet of u een defecte invoegtoepassing vermoedt.</translation>
    </message>
    <message>
        <source>Click &apos;Start Safe Mode&apos;</source>
        <translatorcomment>Step title; same button name as in the main window.</translatorcomment>
        <translation>Klik op &apos;Veilig starten&apos;</translation>
    </message>
    <message>
        <source>Any running Outlook is closed first, then relaunched with the /safe switch.</source>
        <translatorcomment>/safe is Outlook&apos;s command-line switch: keep it.</translatorcomment>
        <translation>Een actief Outlook wordt eerst gesloten en daarna opnieuw gestart met de optie /safe.</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>If Outlook works fine in Safe Mode, an add-in is the culprit. Disable add-ins one by one to find the offender (File &gt; Options &gt; Add-ins).</source>
        <translatorcomment>The menu path is Outlook&apos;s own: use Outlook&apos;s names in your language.</translatorcomment>
        <translation>Werkt Outlook goed in veilige modus, dan ligt het aan een invoegtoepassing. Schakel ze een voor een uit om de boosdoener te vinden (Bestand &gt; Opties &gt; Invoegtoepassingen).</translation>
    </message>
    <message>
        <source>Return to normal</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Terug naar normaal</translation>
    </message>
    <message>
        <source>Close Outlook and use &apos;Restart Outlook&apos; to resume normal mode.</source>
        <translatorcomment>Same button name as in the main window.</translatorcomment>
        <translation>Sluit Outlook en gebruik &apos;Outlook herstarten&apos; om terug te gaan naar de normale modus.</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>Hulp nodig?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>Screen-reader name of a contact row: %1 the row&apos;s key (Email), %2 its value. Keep both.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translatorcomment>Screen-reader description of a link; %1 is the address.</translatorcomment>
        <translation>Opent %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translatorcomment>Contact row key, 110 px wide at small bold.</translatorcomment>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Website</source>
        <translatorcomment>Contact row key, 110 px wide.</translatorcomment>
        <translation>Website</translation>
    </message>
    <message>
        <source>Hours</source>
        <translatorcomment>Contact row key, 110 px wide: the support&apos;s opening hours.</translatorcomment>
        <translation>Tijden</translation>
    </message>
    <message>
        <source>Mon - Sat, 10:00 - 18:00 IST</source>
        <translatorcomment>Support hours; IST is India Standard Time: keep it and the times.</translatorcomment>
        <translation>Ma - za, 10:00 - 18:00 IST</translation>
    </message>
    <message>
        <source>Frequently asked</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>Veelgestelde vragen</translation>
    </message>
    <message>
        <source>Q. Where are my logs?</source>
        <translatorcomment>Keep a short question prefix like &apos;Q.&apos;.</translatorcomment>
        <translation>V. Waar staan mijn logboeken?</translation>
    </message>
    <message>
        <source>A. %LOCALAPPDATA%\ZORVIK\KelvaraOutlook\app.log</source>
        <translatorcomment>Keep the path exactly; translate only the answer prefix &apos;A.&apos;.</translatorcomment>
        <translation>A. %LOCALAPPDATA%\ZORVIK\KelvaraOutlook\app.log</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::MainWindow</name>
    <message>
        <source>%1 logo</source>
        <translatorcomment>Screen-reader name of the header logo; %1 is the product name.</translatorcomment>
        <translation>Logo van %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translatorcomment>Header button, only 88 px wide: one short word.</translatorcomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Opens the How-to-Use guide</source>
        <translatorcomment>Screen-reader description of the Help buttons.</translatorcomment>
        <translation>Opent de handleiding</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translatorcomment>Screen-reader name of the version pill; %1 is the version number.</translatorcomment>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translatorcomment>Screen-reader description; %1 is the website address.</translatorcomment>
        <translation>Opent %1 in uw webbrowser</translation>
    </message>
    <message>
        <source>What VirusTotal reports about this program; opens its report page</source>
        <translatorcomment>Screen-reader description of the trust badge; VirusTotal is a name.</translatorcomment>
        <translation>Wat VirusTotal over dit programma meldt; opent het rapport</translation>
    </message>
    <message>
        <source>Made by %1  |  Fix it fast, get back to work.</source>
        <translatorcomment>Footer notice, one line in little space; %1 is the publisher. Keep it short.</translatorcomment>
        <translation>Door %1  |  Snel opgelost, weer aan de slag.</translation>
    </message>
    <message>
        <source> Bringing stuck Outlook back to life - in a single click.</source>
        <translatorcomment>Tagline under the wordmark, one line; keep the leading space.</translatorcomment>
        <translation> Haalt een vastgelopen Outlook terug - met één klik.</translation>
    </message>
    <message>
        <source>WHAT YOU GET</source>
        <translatorcomment>Caption in capitals where the script has them.</translatorcomment>
        <translation>WAT U KRIJGT</translation>
    </message>
    <message>
        <source>One-Click Recovery</source>
        <translatorcomment>Feature tile title.</translatorcomment>
        <translation>Herstel met één klik</translation>
    </message>
    <message>
        <source>Force-close a frozen Outlook and start it fresh - no Task Manager needed.</source>
        <translatorcomment>Feature tile text.</translatorcomment>
        <translation>Sluit een vastgelopen Outlook geforceerd af en start opnieuw - zonder Taakbeheer.</translation>
    </message>
    <message>
        <source>Add-in Troubleshooting</source>
        <translatorcomment>Feature tile title.</translatorcomment>
        <translation>Invoegtoepassingen testen</translation>
    </message>
    <message>
        <source>Open Outlook in Safe Mode to diagnose misbehaving add-ins and profiles.</source>
        <translatorcomment>Feature tile text.</translatorcomment>
        <translation>Open Outlook in veilige modus om invoegtoepassingen en profielen te testen.</translation>
    </message>
    <message>
        <source>Closes Outlook completely and starts it again with your normal profile.</source>
        <translatorcomment>Card text, wraps at 320 px over at most two or three lines.</translatorcomment>
        <translation>Sluit Outlook volledig af en start het opnieuw met uw normale profiel.</translation>
    </message>
    <message>
        <source>Restart Outlook</source>
        <translatorcomment>The main button; the guide refers to it by this name.</translatorcomment>
        <translation>Outlook herstarten</translation>
    </message>
    <message>
        <source>Start in Safe Mode</source>
        <translatorcomment>Card title.</translatorcomment>
        <translation>Starten in veilige modus</translation>
    </message>
    <message>
        <source>Launches Outlook with add-ins disabled - perfect for diagnostics.</source>
        <translatorcomment>Card text, wraps at 320 px.</translatorcomment>
        <translation>Start Outlook zonder invoegtoepassingen - ideaal voor diagnose.</translation>
    </message>
    <message>
        <source>Start Safe Mode</source>
        <translatorcomment>The second button; the guide refers to it by this name.</translatorcomment>
        <translation>Veilig starten</translation>
    </message>
    <message>
        <source>New here? Take a minute to see how Kelvara Outlook works.</source>
        <translatorcomment>One line beside a button: keep it short.</translatorcomment>
        <translation>Nieuw? Zie in een minuut hoe Kelvara Outlook werkt.</translation>
    </message>
    <message>
        <source>The How-to-Use guide walks you through every step, one at a time.</source>
        <translatorcomment>One line beside a button: keep it short.</translatorcomment>
        <translation>De handleiding leidt u stap voor stap door alles.</translation>
    </message>
    <message>
        <source>Open How-to-Use</source>
        <translatorcomment>Button, 170 px wide: keep it short.</translatorcomment>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>Starting Outlook in Safe Mode...</source>
        <translatorcomment>Busy overlay over a 240 px progress bar: no wider than the bar.</translatorcomment>
        <translation>Outlook starten in veilige modus...</translation>
    </message>
    <message>
        <source>Restoring Outlook...</source>
        <translatorcomment>Busy overlay over a 240 px progress bar: no wider than the bar.</translatorcomment>
        <translation>Outlook herstellen...</translation>
    </message>
    <message>
        <source>Outlook has been restarted in %1.</source>
        <translatorcomment>Outcome box; %1 is &apos;Safe Mode&apos; or &apos;normal mode&apos; (next two texts).</translatorcomment>
        <translation>Outlook is opnieuw gestart in %1.</translation>
    </message>
    <message>
        <source>Safe Mode</source>
        <translatorcomment>Fills %1 of &apos;Outlook has been restarted in %1.&apos;</translatorcomment>
        <translation>veilige modus</translation>
    </message>
    <message>
        <source>normal mode</source>
        <translatorcomment>Fills %1 of &apos;Outlook has been restarted in %1.&apos;</translatorcomment>
        <translation>normale modus</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Make sure Microsoft Outlook is installed.</source>
        <translatorcomment>Failure box.</translatorcomment>
        <translation>Outlook kan niet opnieuw worden gestart. Controleer of Microsoft Outlook is geïnstalleerd.</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::Startup</name>
    <message>
        <source>The application could not start.</source>
        <translatorcomment>Start-up failure box, first line.</translatorcomment>
        <translation>De toepassing kon niet starten.</translation>
    </message>
    <message>
        <source>Please contact ZORVIK support.</source>
        <translatorcomment>Start-up failure box, last line; ZORVIK is the vendor.</translatorcomment>
        <translation>Neem contact op met de ondersteuning van ZORVIK.</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::TrustBadge</name>
    <message>
        <source>Trust: status unavailable</source>
        <translatorcomment>Footer badge, little space.</translatorcomment>
        <translation>Vertrouwen: onbekend</translation>
    </message>
    <message>
        <source>Trust: %1</source>
        <translatorcomment>Footer badge; %1 is the scan service&apos;s own label (English).</translatorcomment>
        <translation>Vertrouwen: %1</translation>
    </message>
    <message>
        <source>Trust: %1/%2 - review</source>
        <translatorcomment>Footer badge; %1 clean of %2 scanners.</translatorcomment>
        <translation>Vertrouwen: %1/%2 - controleren</translation>
    </message>
    <message>
        <source>Trust: new build, not yet scanned</source>
        <translatorcomment>Footer badge.</translatorcomment>
        <translation>Vertrouwen: nieuw, nog niet gescand</translation>
    </message>
    <message>
        <source>Trust score: checking...</source>
        <translatorcomment>Footer badge while the lookup runs.</translatorcomment>
        <translation>Vertrouwen: controleren...</translation>
    </message>
</context>
</TS>
