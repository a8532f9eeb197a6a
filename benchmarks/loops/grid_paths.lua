-- Twin of grid_paths.kivs: twenty breadth-first searches over a 42 x 42 grid with walls,
-- the queue kept in an array.
mur, distance, file = {}, {}, {}
for i = 0, 1763 do
  local x = math.fmod(i, 42)
  local y = math.floor(i / 42)
  mur[i] = 0
  if x == 0 or y == 0 or x == 41 or y == 41 then mur[i] = 1 end
  if math.fmod((x * x) + (y * y), 9) == 0 then mur[i] = 1 end
end
mur[43] = 0
total, atteintes = 0, 0
for r = 1, 20 do
  for i = 0, 1763 do distance[i] = -1 end
  distance[43] = 0
  file[0] = 43
  local tete, queue = 0, 1
  repeat
    local c = file[tete]
    tete = tete + 1
    local d = distance[c] + 1
    for _, v in ipairs({ c + 1, c - 1, c + 42, c - 42 }) do
      if mur[v] == 0 and distance[v] < 0 then
        distance[v] = d
        file[queue] = v
        queue = queue + 1
      end
    end
  until tete >= queue
  atteintes = atteintes + queue
  total = total + distance[1720]
end
print("total=" .. string.format("%d", total))
print("atteintes=" .. string.format("%d", atteintes))
