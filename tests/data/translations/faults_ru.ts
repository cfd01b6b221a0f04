<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>C</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="vanished">Ушло</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation> </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n элемент</numerusform>
            <numerusform>%n элемента</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>один файл</numerusform>
            <numerusform>несколько файлов</numerusform>
            <numerusform>много файлов</numerusform>
        </translation>
    </message>
</context>
</TS>
