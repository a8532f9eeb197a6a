<HTML>
<HEAD>
<TITLE>Qar OS - Sites locaux</TITLE>
</HEAD>
<BODY bgcolor=#FFFFFF text=#000000 vlink=#000000 alink=#000000 link=#000000>
<H1>Bienvenue sur le serveur web local</H1>
<P>Cette page est la page d&#39;accueil des sites locaux : ils sont servis par le serveur web de votre machine et ne se voient que depuis elle. Le site Accueil commence ici ; le parc de sites range les autres sites, un r&eacute;pertoire chacun.</P>
<H2>Faire un site</H2>
<OL>
<LI>Dans le menu du navigateur, choisissez &laquo; Edition du site Accueil &raquo; pour modifier cette page dans l&#39;&eacute;diteur de pages, ou &laquo; Edition du parc de site &raquo; pour cr&eacute;er un site du parc et ses pages.</LI>
<LI>Dans l&#39;&eacute;diteur de pages, &eacute;crivez la page, ajoutez images, liens et tableaux, puis enregistrez-la.</LI>
<LI>Revenez au navigateur : la page enregistr&eacute;e s&#39;affiche &agrave; son adresse.</LI>
</OL>
<P>Le menu &laquo; Sites intranet &raquo; du navigateur liste les sites du parc.</P>
</BODY>
</HTML>
