-- Twin of maze.kivs: two hundred mazes of 20 x 20 rooms on a grid of 41 x 41 squares, dug by a walk
-- that goes back when it is stuck, then walked through with the right hand on the wall.
local cote = 41
local dx = { [0] = 1, -1, 0, 0 }
local dy = { [0] = 0, 0, 1, -1 }
local pas = { [0] = 1, cote, -1, -cote }
local sortie = cote * cote - cote - 2
local graine = 4242
local grille = {}

local function creuser()
  for c = 0, cote * cote - 1 do grille[c] = 1 end
  local depart = cote + 1
  grille[depart] = 0
  local pile = { depart }
  while #pile > 0 do
    local c = pile[#pile]
    local x, y = c % cote, c // cote
    local possibles = {}
    for d = 0, 3 do
      local nx, ny = x + 2 * dx[d], y + 2 * dy[d]
      if nx > 0 and nx < cote - 1 and ny > 0 and ny < cote - 1 and grille[ny * cote + nx] == 1 then
        possibles[#possibles + 1] = d
      end
    end
    if #possibles > 0 then
      graine = (graine * 8121 + 28411) % 134456
      local d = possibles[graine % #possibles + 1]
      grille[c + dx[d] + dy[d] * cote] = 0
      local suivante = c + 2 * dx[d] + 2 * dy[d] * cote
      grille[suivante] = 0
      pile[#pile + 1] = suivante
    else
      pile[#pile] = nil
    end
  end
end

local function parcourir()
  local c, d, n = cote + 1, 0, 0
  repeat
    local essai = (d + 1) % 4
    for _ = 1, 4 do
      if grille[c + pas[essai]] == 0 then
        d = essai
        break
      end
      essai = (essai + 3) % 4
    end
    c = c + pas[d]
    n = n + 1
  until c == sortie
  return n
end

local marche, impasses = 0, 0
for labyrinthe = 1, 200 do
  creuser()
  marche = marche + parcourir()
  for c = cote + 1, sortie do
    local murs = grille[c + 1] + grille[c - 1] + grille[c + cote] + grille[c - cote]
    if grille[c] == 0 and murs == 3 then impasses = impasses + 1 end
  end
end
print("marche=" .. marche)
print("impasses=" .. impasses)
