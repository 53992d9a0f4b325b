<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Sample</name>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation type="unfinished">Noch nicht</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation></translation>
    </message>
    <message>
        <source>Copied %1 of %2</source>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <source>Opens %1</source>
        <translation>Öffnet %1 und %3</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>Dateien</numerusform>
        </translation>
    </message>
</context>
</TS>
