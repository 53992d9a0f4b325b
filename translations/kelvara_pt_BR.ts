<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
        <translation>Kelvara Outlook da ZORVIK</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::BusyOverlay</name>
    <message>
        <source>Working...</source>
        <translatorcomment>Busy overlay while no more precise text is given.</translatorcomment>
        <translation>Processando...</translation>
    </message>
    <message>
        <source>Progress</source>
        <translatorcomment>Screen-reader name of the busy progress bar.</translatorcomment>
        <translation>Progresso</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::HelpDialog</name>
    <message>
        <source>Safe Mode</source>
        <translatorcomment>Tab name. Use the name Microsoft Outlook uses for /safe in your language.</translatorcomment>
        <translation>Modo de segurança</translation>
    </message>
    <message>
        <source>Support</source>
        <translatorcomment>Tab name.</translatorcomment>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>How to Use - %1</source>
        <translatorcomment>Window title; %1 is the product name.</translatorcomment>
        <translation>Como usar - %1</translation>
    </message>
    <message>
        <source>How to Use Kelvara Outlook</source>
        <translatorcomment>Hero title of the guide; one line at 20 px bold, beside the subtitle. Keep it short.</translatorcomment>
        <translation>Como usar o Kelvara Outlook</translation>
    </message>
    <message>
        <source>Restarts and support, step by step.</source>
        <translatorcomment>Subtitle beside the hero title; short.</translatorcomment>
        <translation>Reinício e suporte, passo a passo.</translation>
    </message>
    <message>
        <source>Guides</source>
        <translatorcomment>Screen-reader name of the tab view.</translatorcomment>
        <translation>Guias</translation>
    </message>
    <message>
        <source>How to restart Outlook, start it in Safe Mode, and reach support</source>
        <translatorcomment>Screen-reader description of the tab view.</translatorcomment>
        <translation>Como reiniciar o Outlook, iniciá-lo no modo de segurança e falar com o suporte</translation>
    </message>
    <message>
        <source>Guide tabs</source>
        <translatorcomment>Screen-reader name of the tab bar.</translatorcomment>
        <translation>Abas dos guias</translation>
    </message>
    <message>
        <source>Choose a guide with the left and right arrow keys</source>
        <translatorcomment>Screen-reader hint for the tab bar.</translatorcomment>
        <translation>Escolha um guia com as setas para a esquerda e para a direita</translation>
    </message>
    <message>
        <source>When and how to restart Outlook</source>
        <translatorcomment>Tooltip of the first tab.</translatorcomment>
        <translation>Quando e como reiniciar o Outlook</translation>
    </message>
    <message>
        <source>When and how to start Outlook in Safe Mode</source>
        <translatorcomment>Tooltip of the second tab.</translatorcomment>
        <translation>Quando e como iniciar o Outlook no modo de segurança</translation>
    </message>
    <message>
        <source>How to reach support, and where the log is</source>
        <translatorcomment>Tooltip of the third tab.</translatorcomment>
        <translation>Como falar com o suporte e onde está o log</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <translatorcomment>Button, 190 px wide; %1 is the website without https:// (www.zorvik.com). Keep it very short.</translatorcomment>
        <translation>Ir para %1</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translatorcomment>Screen-reader description; %1 is the website address.</translatorcomment>
        <translation>Abre %1 no navegador</translation>
    </message>
    <message>
        <source>Close</source>
        <translatorcomment>Button, 120 px wide.</translatorcomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Closes the How to Use window</source>
        <translatorcomment>Screen-reader description of the Close button.</translatorcomment>
        <translation>Fecha a janela de ajuda</translation>
    </message>
    <message>
        <source>%1 guide</source>
        <translatorcomment>Screen-reader name of a guide&apos;s scrolling card; %1 is the tab&apos;s name.</translatorcomment>
        <translation>Guia %1</translation>
    </message>
    <message>
        <source>Scroll with the arrow and page keys</source>
        <translatorcomment>Screen-reader hint.</translatorcomment>
        <translation>Role com as setas e as teclas de página</translation>
    </message>
    <message>
        <source>When to use &apos;Restart Outlook&apos;</source>
        <translatorcomment>Heading. &apos;Restart Outlook&apos; is the main window&apos;s button: use the same translation.</translatorcomment>
        <translation>Quando usar “Reiniciar o Outlook”</translation>
    </message>
    <message>
        <source>Use this when Outlook is frozen, hung, slow to respond, refusing to send/receive, or stuck on the splash screen.</source>
        <translation>Use quando o Outlook estiver travado, lento, sem enviar ou receber, ou parado na tela de abertura.</translation>
    </message>
    <message>
        <source>Click &apos;Restart Outlook&apos;</source>
        <translatorcomment>Step title; same button name as in the main window.</translatorcomment>
        <translation>Clique em “Reiniciar o Outlook”</translation>
    </message>
    <message>
        <source>The app force-closes any running Outlook process safely.</source>
        <translation>O app fecha à força, com segurança, qualquer Outlook em execução.</translation>
    </message>
    <message>
        <source>Wait a second</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Aguarde um instante</translation>
    </message>
    <message>
        <source>A progress indicator appears while Outlook is being closed and reopened.</source>
        <translation>Um indicador de progresso aparece enquanto o Outlook é fechado e reaberto.</translation>
    </message>
    <message>
        <source>Outlook launches fresh</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>O Outlook abre do zero</translation>
    </message>
    <message>
        <source>Outlook starts again with your default profile - just like a normal launch.</source>
        <translation>O Outlook inicia de novo com seu perfil padrão, como uma abertura normal.</translation>
    </message>
    <message>
        <source>Good to know</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>Bom saber</translation>
    </message>
    <message>
        <source>- Unsent emails in the Outbox are preserved.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;.</translatorcomment>
        <translation>- E-mails não enviados na Caixa de Saída são preservados.</translation>
    </message>
    <message>
        <source>- Your PST/OST data files are not touched.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;. PST/OST are file types, not translated.</translatorcomment>
        <translation>- Seus arquivos de dados PST/OST não são alterados.</translation>
    </message>
    <message>
        <source>- If Outlook is already closed, this will simply open it.</source>
        <translatorcomment>List item; keep the leading &apos;- &apos;.</translatorcomment>
        <translation>- Se o Outlook já estiver fechado, ele será apenas aberto.</translation>
    </message>
    <message>
        <source>When to use &apos;Start Safe Mode&apos;</source>
        <translatorcomment>Heading; &apos;Start Safe Mode&apos; is the main window&apos;s button: same translation.</translatorcomment>
        <translation>Quando usar “Modo de segurança”</translation>
    </message>
    <message>
        <source>Safe Mode launches Outlook with all add-ins disabled. Use it when Outlook crashes immediately on launch, behaves strangely, or you suspect a broken add-in.</source>
        <translation>O modo de segurança abre o Outlook com todos os suplementos desativados. Use quando o Outlook falha logo ao abrir, age de forma estranha ou você suspeita de um suplemento com defeito.</translation>
    </message>
    <message>
        <source>Click &apos;Start Safe Mode&apos;</source>
        <translatorcomment>Step title; same button name as in the main window.</translatorcomment>
        <translation>Clique em “Modo de segurança”</translation>
    </message>
    <message>
        <source>Any running Outlook is closed first, then relaunched with the /safe switch.</source>
        <translatorcomment>/safe is Outlook&apos;s command-line switch: keep it.</translatorcomment>
        <translation>Qualquer Outlook em execução é fechado primeiro e depois reaberto com a opção /safe.</translation>
    </message>
    <message>
        <source>Diagnose</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Diagnosticar</translation>
    </message>
    <message>
        <source>If Outlook works fine in Safe Mode, an add-in is the culprit. Disable add-ins one by one to find the offender (File &gt; Options &gt; Add-ins).</source>
        <translatorcomment>The menu path is Outlook&apos;s own: use Outlook&apos;s names in your language.</translatorcomment>
        <translation>Se o Outlook funciona bem no modo de segurança, um suplemento é o culpado. Desative-os um a um para achá-lo (Arquivo &gt; Opções &gt; Suplementos).</translation>
    </message>
    <message>
        <source>Return to normal</source>
        <translatorcomment>Step title.</translatorcomment>
        <translation>Voltar ao normal</translation>
    </message>
    <message>
        <source>Close Outlook and use &apos;Restart Outlook&apos; to resume normal mode.</source>
        <translatorcomment>Same button name as in the main window.</translatorcomment>
        <translation>Feche o Outlook e use “Reiniciar o Outlook” para voltar ao modo normal.</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>Precisa de ajuda?</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translatorcomment>Screen-reader name of a contact row: %1 the row&apos;s key (Email), %2 its value. Keep both.</translatorcomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translatorcomment>Screen-reader description of a link; %1 is the address.</translatorcomment>
        <translation>Abre %1</translation>
    </message>
    <message>
        <source>Email</source>
        <translatorcomment>Contact row key, 110 px wide at small bold.</translatorcomment>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Website</source>
        <translatorcomment>Contact row key, 110 px wide.</translatorcomment>
        <translation>Site</translation>
    </message>
    <message>
        <source>Hours</source>
        <translatorcomment>Contact row key, 110 px wide: the support&apos;s opening hours.</translatorcomment>
        <translation>Horário</translation>
    </message>
    <message>
        <source>Mon - Sat, 10:00 - 18:00 IST</source>
        <translatorcomment>Support hours; IST is India Standard Time: keep it and the times.</translatorcomment>
        <translation>Seg - sáb, 10:00 - 18:00 IST</translation>
    </message>
    <message>
        <source>Frequently asked</source>
        <translatorcomment>Heading.</translatorcomment>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Q. Where are my logs?</source>
        <translatorcomment>Keep a short question prefix like &apos;Q.&apos;.</translatorcomment>
        <translation>P. Onde estão meus logs?</translation>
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
        <translation>Logotipo do %1</translation>
    </message>
    <message>
        <source>Help</source>
        <translatorcomment>Header button, only 88 px wide: one short word.</translatorcomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Opens the How-to-Use guide</source>
        <translatorcomment>Screen-reader description of the Help buttons.</translatorcomment>
        <translation>Abre o guia de uso</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translatorcomment>Screen-reader name of the version pill; %1 is the version number.</translatorcomment>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Opens %1 in your web browser</source>
        <translatorcomment>Screen-reader description; %1 is the website address.</translatorcomment>
        <translation>Abre %1 no navegador</translation>
    </message>
    <message>
        <source>What VirusTotal reports about this program; opens its report page</source>
        <translatorcomment>Screen-reader description of the trust badge; VirusTotal is a name.</translatorcomment>
        <translation>O que o VirusTotal informa sobre este programa; abre o relatório</translation>
    </message>
    <message>
        <source>Made by %1  |  Fix it fast, get back to work.</source>
        <translatorcomment>Footer notice, one line in little space; %1 is the publisher. Keep it short.</translatorcomment>
        <translation>Por %1  |  Resolva e volte ao trabalho.</translation>
    </message>
    <message>
        <source> Bringing stuck Outlook back to life - in a single click.</source>
        <translatorcomment>Tagline under the wordmark, one line; keep the leading space.</translatorcomment>
        <translation> Traz o Outlook travado de volta - com um clique.</translation>
    </message>
    <message>
        <source>WHAT YOU GET</source>
        <translatorcomment>Caption in capitals where the script has them.</translatorcomment>
        <translation>O QUE VOCÊ GANHA</translation>
    </message>
    <message>
        <source>One-Click Recovery</source>
        <translatorcomment>Feature tile title.</translatorcomment>
        <translation>Recuperação em um clique</translation>
    </message>
    <message>
        <source>Force-close a frozen Outlook and start it fresh - no Task Manager needed.</source>
        <translatorcomment>Feature tile text.</translatorcomment>
        <translation>Feche à força um Outlook travado e abra de novo, sem Gerenciador de Tarefas.</translation>
    </message>
    <message>
        <source>Add-in Troubleshooting</source>
        <translatorcomment>Feature tile title.</translatorcomment>
        <translation>Solução de suplementos</translation>
    </message>
    <message>
        <source>Open Outlook in Safe Mode to diagnose misbehaving add-ins and profiles.</source>
        <translatorcomment>Feature tile text.</translatorcomment>
        <translation>Abra o Outlook no modo de segurança para diagnosticar suplementos e perfis.</translation>
    </message>
    <message>
        <source>Closes Outlook completely and starts it again with your normal profile.</source>
        <translatorcomment>Card text, wraps at 320 px over at most two or three lines.</translatorcomment>
        <translation>Fecha o Outlook por completo e abre de novo com seu perfil normal.</translation>
    </message>
    <message>
        <source>Restart Outlook</source>
        <translatorcomment>The main button; the guide refers to it by this name.</translatorcomment>
        <translation>Reiniciar o Outlook</translation>
    </message>
    <message>
        <source>Start in Safe Mode</source>
        <translatorcomment>Card title.</translatorcomment>
        <translation>Iniciar em segurança</translation>
    </message>
    <message>
        <source>Launches Outlook with add-ins disabled - perfect for diagnostics.</source>
        <translatorcomment>Card text, wraps at 320 px.</translatorcomment>
        <translation>Abre o Outlook sem suplementos, ideal para diagnóstico.</translation>
    </message>
    <message>
        <source>Start Safe Mode</source>
        <translatorcomment>The second button; the guide refers to it by this name.</translatorcomment>
        <translation>Modo de segurança</translation>
    </message>
    <message>
        <source>New here? Take a minute to see how Kelvara Outlook works.</source>
        <translatorcomment>One line beside a button: keep it short.</translatorcomment>
        <translation>Novo aqui? Veja em um minuto como o Kelvara Outlook funciona.</translation>
    </message>
    <message>
        <source>The How-to-Use guide walks you through every step, one at a time.</source>
        <translatorcomment>One line beside a button: keep it short.</translatorcomment>
        <translation>O guia de uso mostra cada etapa, uma de cada vez.</translation>
    </message>
    <message>
        <source>Open How-to-Use</source>
        <translatorcomment>Button, 170 px wide: keep it short.</translatorcomment>
        <translation>Abrir o guia</translation>
    </message>
    <message>
        <source>Starting Outlook in Safe Mode...</source>
        <translatorcomment>Busy overlay over a 240 px progress bar: no wider than the bar.</translatorcomment>
        <translation>Iniciando em segurança...</translation>
    </message>
    <message>
        <source>Restoring Outlook...</source>
        <translatorcomment>Busy overlay over a 240 px progress bar: no wider than the bar.</translatorcomment>
        <translation>Restaurando o Outlook...</translation>
    </message>
    <message>
        <source>Outlook has been restarted in %1.</source>
        <translatorcomment>Outcome box; %1 is &apos;Safe Mode&apos; or &apos;normal mode&apos; (next two texts).</translatorcomment>
        <translation>O Outlook foi reiniciado no %1.</translation>
    </message>
    <message>
        <source>Safe Mode</source>
        <translatorcomment>Fills %1 of &apos;Outlook has been restarted in %1.&apos;</translatorcomment>
        <translation>modo de segurança</translation>
    </message>
    <message>
        <source>normal mode</source>
        <translatorcomment>Fills %1 of &apos;Outlook has been restarted in %1.&apos;</translatorcomment>
        <translation>modo normal</translation>
    </message>
    <message>
        <source>Could not restart Outlook. Make sure Microsoft Outlook is installed.</source>
        <translatorcomment>Failure box.</translatorcomment>
        <translation>Não foi possível reiniciar o Outlook. Verifique se o Microsoft Outlook está instalado.</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::Startup</name>
    <message>
        <source>The application could not start.</source>
        <translatorcomment>Start-up failure box, first line.</translatorcomment>
        <translation>Não foi possível iniciar o aplicativo.</translation>
    </message>
    <message>
        <source>Please contact ZORVIK support.</source>
        <translatorcomment>Start-up failure box, last line; ZORVIK is the vendor.</translatorcomment>
        <translation>Entre em contato com o suporte da ZORVIK.</translation>
    </message>
</context>
<context>
    <name>kelvara::ui::TrustBadge</name>
    <message>
        <source>Trust: status unavailable</source>
        <translatorcomment>Footer badge, little space.</translatorcomment>
        <translation>Confiança: indisponível</translation>
    </message>
    <message>
        <source>Trust: %1</source>
        <translatorcomment>Footer badge; %1 is the scan service&apos;s own label (English).</translatorcomment>
        <translation>Confiança: %1</translation>
    </message>
    <message>
        <source>Trust: %1/%2 - review</source>
        <translatorcomment>Footer badge; %1 clean of %2 scanners.</translatorcomment>
        <translation>Confiança: %1/%2 - revisar</translation>
    </message>
    <message>
        <source>Trust: new build, not yet scanned</source>
        <translatorcomment>Footer badge.</translatorcomment>
        <translation>Confiança: nova versão, não verificada</translation>
    </message>
    <message>
        <source>Trust score: checking...</source>
        <translatorcomment>Footer badge while the lookup runs.</translatorcomment>
        <translation>Confiança: verificando...</translation>
    </message>
</context>
</TS>
